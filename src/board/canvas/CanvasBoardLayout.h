#pragma once

namespace pellora {

class Board;
class Node;

/// Builds the background, the grains' picture, the game-over barrier and the frame under a board whose cells
/// are laid out. Returns the background.
Node& layOutCanvasBoard(Board& board);

}  // namespace pellora
