// A dropped piece falls as a block, and settles as sand.
#include "board/Board2d.h"
#include "board/grid/GridLookups.h"
#include "board/ports/BoardSessionPort.h"
#include "board/sand/GameOverFlow.h"
#include "board/sand/SandMotion.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/state/Globals.h"

namespace pellora {

namespace {
/// Rows that a piece falls between two waits, for each unit of `sandSpeed`.
constexpr float fallStepsPerSandSpeed = 1.245f;

constexpr float crowdedFill = 0.7f;
constexpr float crowdedHeight = 0.85f;
/// Set while the report on the present crowding is out.
constexpr StoredFlag boardFillEventSent{"boardFillEventSent"};

/// The cells that the piece's grains go to, bottom row first and each row from the left.
std::vector<CellIndex> cellsUnder(const IntMatrix& piece, int startRow, int startCol) {
    std::vector<CellIndex> covered;
    for (int up = 0; up < piece.rows(); ++up) {
        for (int col = 0; col < piece.cols(); ++col) {
            if (piece(piece.rows() - 1 - up, col) != 0) covered.push_back({startRow + up, startCol + col});
        }
    }
    return covered;
}
}  // namespace

bool Board2d::CanPlacePiece(const IntMatrix& pieceMatrix, int startRow, int startCol) const {
    return !gameOverFlag && allCellsFree(cells, cellsUnder(pieceMatrix, startRow, startCol));
}

PiecePlacementSide Board2d::PlacePiece(const IntMatrix& pieceMatrix, int startRow, int startCol,
                                       const std::vector<Block2D>& blocks) {
    ++globals().piecePlacedCount;
    TileList grains;
    for (const CellIndex at : cellsUnder(pieceMatrix, startRow, startCol)) {
        if (!cells.contains(at.row, at.col) || grains.size() == blocks.size()) continue;
        const Block2D& block = blocks[grains.size()];
        SimpleTile& tile = cells(at.row, at.col);
        tile.ReceiveGrain(block.baseColor, block.darkeningFactor);
        tile.holdsFallingGrain = true;
        grains.push_back(&tile);
    }
    startSequence(motions_, ShapeFalling(std::move(grains)));
    return placementSide(startCol, BoardCols(), globals().numberOfSideColumns);
}

Sequence Board2d::ShapeFalling(TileList grains) {
    isShapeWaiting = true;
    const Cadence cadence = Cadence::scaled(globals().sandSpeed, fallStepsPerSandSpeed);
    for (int step = 1;; ++step) {
        if (cadence.waitsBefore(step)) co_await gameSeconds(1 / FallSpeed);
        while (fallingIsPaused) {
            pausedShapeList = grains;
            co_await gameSeconds(1 / FallSpeed);
            step = 0;  // It has just waited, so a full run of steps follows.
        }
        pausedShapeList.reset();
        if (!fallStep(cells, grains, moveGrain)) break;
    }
    land(grains);
}

void Board2d::land(const TileList& grains) {
    boardSession().CheckAndShowAdBreak();
    SoundManager::instance->PlaySandThudSound(1);
    landGrains(grains);
    for (SimpleTile* grain : grains) grain->CallAnimationCompleted(SimpleTile::DestroyAnimation);
    isShapeWaiting = false;
    organizeIsPaused = false;
    turnComboFlag = false;
    SoundManager::instance->HapticVibration(HapticFeedbackManager::HapticPlacement::SandTouch);
    OrganizePixels();
}

void Board2d::OrganizePixels() {
    if (!isOrganizing) settleCoroutine_ = startSequence(motions_, settle());
}

Sequence Board2d::settle() {
    isOrganizing = true;
    SettleResult result;
    for (int pass = 1; pass == 1 || result.moved || result.heldUp; ++pass) {
        const bool paused = organizeIsPaused;
        const bool awaitsFall = result.heldUp && !result.moved;
        if (!paused && (awaitsFall || Cadence(globals().sandSpeed).waitsBefore(pass))) {
            co_await gameSeconds(1 / organizeSpeed);
        }
        // A pause that was set during the wait lets one more pass run; a clear or a removal does not.
        // Whichever stopped the settle starts the next one.
        if (paused || sandIsHeld()) {
            isOrganizing = false;
            co_return;
        }
        result = settlePass(cells, moveGrain);
    }
    finishSettle(result.occupiedCount);
}

void Board2d::finishSettle(int occupiedCount) {
    EventForBoardFill(occupiedCount);
    if (!boardSession().goingForTransition()) {
        CheckForMatchingRows([this](bool matched) {
            if (!matched) CheckGameOver();
            CheckForDangerFlashAnim();
        });
    }
    isOrganizing = false;
}

void Board2d::EventForBoardFill(int OccupiedCount) const {
    // The fill is measured against rows (not columns) times the line: full to the line reads about 0.82.
    const auto line = static_cast<float>(GameOverLineLimit());
    const float fill = static_cast<float>(OccupiedCount) / (static_cast<float>(BoardRows()) * line);
    const float height = static_cast<float>(GetHighestRowNCol().row + 1) / line;
    globals().currentBoardFillPercentage = fill;
    globals().currentBoarHeightPercentage = height;

    const bool crowded = fill >= crowdedFill || height >= crowdedHeight;
    if (crowded == boardFillEventSent.get()) return;
    boardFillEventSent.set(crowded);
    if (!crowded) return;

    EventParams params = scoreAndTimeEventParams();
    params["fillPercentage"] = fmt::format("{:.2f}", fill);
    params["highestRowPercentage"] = fmt::format("{:.2f}", height);
    servicesPort().sendAttributionEvent("board_fill", params);
}

}  // namespace pellora
