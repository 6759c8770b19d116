// The ways of making room after a continue that remove only some of the sand. They aim at the fill and the
// height that `Globals` sets, stop when nothing is left to remove, and end the board's game-over state.
#pragma once

#include "board/Board2d.h"

namespace pellora {

/// The values of `Globals::ReviveLogic`. Any other wipes the whole board.
enum class ReviveStrategy { DensestColors = 1, ConnectedRegions = 2, RandomColors = 3 };

// These two return while the grains are still shrinking, and always leave one colour.
void ReviveMostDensColor(Board2d& board);
void ReviveRemoveRandomColor(Board2d& board);

/// Removes the region that holds the highest grain, again and again.
Sequence ReviveWithHighestConnectedTileColor(Handle<Board2d> board);
/// Removes the colour whose grains lie furthest apart, again and again.
Sequence ReviveWithScateredColor(Handle<Board2d> board);

/// How many grains a removal at random would leave; it removes none.
int ReviveRemoveRandomTiles();

}  // namespace pellora
