// How pieces fall and sand settles on the canvas board.
#include "board/canvas/Block.h"
#include "board/canvas/Board.h"
#include "board/grid/GridLookups.h"
#include "board/ports/BoardSessionPort.h"
#include "board/sand/SandMotion.h"
#include "engine/time/Tween.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/state/Globals.h"

namespace pellora {
namespace {

constexpr float fallStepsPerSandSpeed = 1.66f;
// Longer than the 0.35 s in which a destroyed tile shrinks, so the sand starts to move only after
// the cleared grains are gone from view.
constexpr float removalSeconds = 0.5f;

// SetColor leaves a running clip alone, so the clip is ended first. Otherwise a grain arriving in
// a cell that is still shrinking would be drawn small and whitened.
void receiveGrain(SimpleBoardTile& tile, Color shade, Color base) {
    tile.OnAnimationCompleted(SimpleBoardTile::ScalingEnded);
    tile.SetColor(shade, base);
}

// Handed to fallStep and settlePass for their moves. It carries colours only; cellState and
// holdsFallingGrain stay as they are.
void carryColors(SimpleBoardTile& from, SimpleBoardTile& to) {
    receiveGrain(to, from.imageColor, from.baseColor);
    from.SetColor(Color::clear(), Color::clear());
}

/// The board cells of the piece's entries, in matrix order.
std::vector<CellIndex> targetsOf(const IntMatrix& piece, int startRow, int startCol) {
    std::vector<CellIndex> targets;
    for (int row = 0; row < piece.rows(); ++row) {
        for (int col = 0; col < piece.cols(); ++col) {
            if (piece(row, col) != 0) targets.push_back({startRow + row, startCol + col});
        }
    }
    return targets;
}

}  // namespace

bool Board::CanPlacePiece(const IntMatrix& pieceMatrix, int startRow, int startCol) const {
    return !gameOverFlag && allCellsFree(cells, targetsOf(pieceMatrix, startRow, startCol));
}

// Does not ask CanPlacePiece itself. Blocks are paired with targets in turn, so `blocks` must be
// in matrix order, as Piece keeps them. The fall itself goes on in ShapeFalling.
PiecePlacementSide Board::PlacePiece(const IntMatrix& pieceMatrix, int startRow, int startCol,
                                     const std::vector<Block*>& blocks) {
    ++globals().piecePlacedCount;
    Tiles grains;
    auto block = blocks.begin();
    for (const CellIndex target : targetsOf(pieceMatrix, startRow, startCol)) {
        if (!cells.contains(target.row, target.col) || block == blocks.end()) continue;
        SimpleBoardTile* tile = grains.emplace_back(&cells(target.row, target.col));
        receiveGrain(*tile, (*block)->visibleColor, (*block)->baseColor);
        tile->holdsFallingGrain = true;
        ++block;
    }
    startSequence(motions_, ShapeFalling(std::move(grains)));
    return placementSide(startCol, cells.cols(), globals().numberOfSideColumns);
}

// The list is taken by value because the coroutine outlives the call that started it; a reference
// would dangle after the first wait.
Sequence Board::ShapeFalling(Tiles grains) {
    isShapeWaiting = true;
    const Cadence cadence = Cadence::scaled(globals().sandSpeed, fallStepsPerSandSpeed);
    for (int cycle = 1;; ++cycle) {
        // Without a cadence a held piece must still let the frame end.
        if (cadence.waitsBefore(cycle) || (fallingIsPaused && globals().sandSpeed <= 0)) {
            co_await gameSeconds(1 / FallSpeed);
        }
        // While paused, fallStep is not called, so a held piece neither moves nor counts as
        // landed.
        if (!fallingIsPaused && !fallStep(cells, grains, carryColors)) break;
    }

    boardSession().CheckAndShowAdBreak();
    SoundManager::instance->PlaySandThudSound();
    landGrains(grains);
    for (SimpleBoardTile* grain : grains) grain->OnAnimationCompleted(SimpleBoardTile::ScalingEnded);
    // organizeIsPaused must be cleared before OrganizePixels, or settle would leave at its first
    // check.
    isShapeWaiting = organizeIsPaused = turnComboFlag = false;
    OrganizePixels();
}

void Board::OrganizePixels() {
    if (!isOrganizing) startSequence(motions_, settle());
}

Sequence Board::settle() {
    isOrganizing = true;
    SettleResult last{.moved = true};
    for (int cycle = 1; last.moved || last.heldUp; ++cycle) {
        // Leaves without the match and game-over checks. ShapeFalling lifts the pause when its
        // piece lands and asks for a new settle.
        if (organizeIsPaused) {
            isOrganizing = false;
            co_return;
        }
        // After a pass without a move, only a falling piece can change anything.
        if (Cadence(globals().sandSpeed).waitsBefore(cycle) || !last.moved)
            co_await gameSeconds(1 / organizeSpeed);
        last = settlePass(cells, carryColors);
    }

    // The game can end only when nothing was cleared, since a clear may still make room; the
    // danger flash is checked either way.
    CheckForMatchingRows([this](bool cleared) {
        if (!cleared) CheckGameOver();
        CheckForDangerFlashAnim();
    });
    isOrganizing = false;
}

void Board::DestroyTiles(const Tiles& tiles) {
    for (SimpleBoardTile* tile : tiles) {
        if (!isOccupied(*tile)) continue;
        // Vacating first frees the cell at once, while the shrink still has a colour to draw
        // because imageColor survives.
        tile->Vacate();
        tile->DestroyTile();
    }
    delayedCall(motions_, removalSeconds, [this] { OrganizePixels(); });
}

}  // namespace pellora
