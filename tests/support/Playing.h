// Playing on the game screen as a player does, through the real pointer path.
#pragma once

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/Camera.h"
#include "foundation/state/Globals.h"
#include "session/SandGameUIManager.h"
#include "support/Ui.h"

namespace pellora {

inline bool gameIsSetUp() {
    return SandGameManager::Instance && SandGameManager::Instance->isGameSetup;
}

inline Board2d& playedBoard() {
    if (!gameIsSetUp()) throw UiError("there is no board yet");
    return SandGameManager::Instance->board();
}

/// The screen point that the board takes for that cell: its lower-left corner, and a little inside.
inline Vec2 cellOnScreen(int row, int col) {
    constexpr float cellsFromCentre = 0.4f;
    const Board2d& board = playedBoard();
    if (!board.cells.contains(row, col)) throw UiError(fmt::format("there is no cell {} {}", row, col));
    return camera().worldToScreen(board.GetTilePosition(row, col) - cellsFromCentre * board.tileSize);
}

inline void tapCell(int row, int col) {
    tapAt(cellOnScreen(row, col));
}

/// Lets a falling piece land, picks up the piece in that tray slot, drags its lower-left corner to the cell
/// and releases it. The game may refuse the pick or the place, as it would a player's.
inline void dropPiece(int slot, int row, int col) {
    constexpr int longestFallFrames = 600;
    // The piece grows after the pick and the view may shake, so the aim is corrected a few times.
    constexpr int dragFrames = 6;

    const Board2d& board = playedBoard();
    if (slot < 0 || slot >= traySlotCount) throw UiError(fmt::format("there is no tray slot {}", slot));
    for (int frame = 0; frame < longestFallFrames && board.isShapeWaiting; ++frame) engine().step();

    const Piece2D& piece = *gameScreen().pieces.at(slot);
    Vec2 pointer = camera().worldToScreen(piece.node().parent()->worldPosition());
    pressPointer(pointer);
    for (int frame = 0; frame < dragFrames; ++frame) {
        const bool held = SandGameManager::Instance->activePiece == &piece;
        const Vec2 corner = held ? camera().worldToScreen(piece.minGameObj->worldPosition()) : pointer;
        pointer += (cellOnScreen(row, col) - corner) / globals().inputFactor;
        movePointer(pointer);
    }
    releasePointer();
}

}  // namespace pellora
