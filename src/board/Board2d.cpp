/*
 * Builds and empties the tile grid, keeps its tiles animating and answers questions about the sand
 * on it. The motions of play belong to `motions_`, which `endMotions` cancels; the tile animation
 * and the switching of cells are started on the board itself, so they outlive a `Reset` and end at
 * the next `CreateBoard`. Showing the cells again also mends tiles and flags that a motion left
 * half done. Row 0 is the bottom row.
 */
#include "board/Board2d.h"

#include "board/grid/GridLookups.h"
#include "board/ports/BoardSessionPort.h"
#include "board/prefill/PrefilledBoardImageDecoder.h"
#include "engine/time/Clocks.h"
#include "foundation/state/Globals.h"

namespace pellora {

namespace {
constexpr int rowsSwitchedPerFrame = 5;
}

int Board2d::BoardRows() {
    return globals().board_rows;
}

int Board2d::BoardCols() {
    return globals().board_cols;
}

int Board2d::GameOverLineLimit() {
    return globals().GameOverLineLimit;
}

void Board2d::CreateBoard() {
    // Motions hold pointers to tiles, so they end before the grid is replaced. The old animation
    // loop must stop too, or two loops would advance each tile twice a frame.
    endMotions();
    stopSequences(this);
    cells = TileGrid(BoardRows(), BoardCols());
    logInfo("Create board with rows: {} and cols: {}", cells.rows(), cells.cols());
    for (int row = 0; row < cells.rows(); ++row) {
        for (int col = 0; col < cells.cols(); ++col) {
            cells(row, col).row = row;
            cells(row, col).col = col;
        }
    }
    layOut();
    startSequence(this, animateTiles());
}

/// A sequence rather than an update hook, so that shrinks also end while the panel is hidden.
Sequence Board2d::animateTiles() {
    for (;;) {
        const double before = clocks().realTime();
        co_await nextFrame();
        const float gameDelta = clocks().deltaTime();
        // Taken across the wait, so that it spans the same step as the game delta.
        const auto realDelta = static_cast<float>(clocks().realTime() - before);
        for (SimpleTile& tile : cells) tile.animate(gameDelta, realDelta);
    }
}

void Board2d::Reset() {
    endMotions();
    for (SimpleTile& tile : cells) tile.Reset();
    comboCount = 0;
    gameOverFlag = false;
}

// A cancelled sequence never reaches the lines that lower its own flags, so they are lowered here.
// Tiles are left as they are: both callers replace or reset them next.
void Board2d::endMotions() {
    motions_.cancelAll();
    fallingIsPaused = false;
    organizeIsPaused = false;
    isOrganizing = false;
    isShapeWaiting = false;
    turnComboFlag = false;
    pausedShapeList.reset();
    isClearing_ = false;
    removalsRunning_ = 0;
}

void Board2d::ChangeCellsStatus(bool status, Action onComplete) {
    startSequence(this, switchCells(status, std::move(onComplete)));
}

Sequence Board2d::switchCells(bool status, Action onComplete) {
    for (int row = 0; row < cells.rows(); ++row) {
        for (int col = 0; col < cells.cols(); ++col) cells(row, col).setActive(status);
        // Row 0 waits alone, then every fifth row: with 12 rows the waits follow rows 0, 5 and 10.
        if (row % rowsSwitchedPerFrame == 0) co_await endOfFrame();
    }
    co_await nextFrame();

    if (status) {
        repairCells();
        // Flags left behind are dropped; those of a settle or a clear that really is running stay.
        isOrganizing = settleCoroutine_.running();
        // Set before `OrganizePixels`, so that a settle started there sees whether a clear is
        // still running.
        organizeIsPaused = isClearing_;
        if (PrefilledBoardImageDecoder::isFirstMoveDone()) OrganizePixels();
        fallingIsPaused = isClearing_;
    }
    if (onComplete) onComplete();
}

void Board2d::repairCells() {
    for (SimpleTile& tile : cells) {
        if (tile.cellState == CellState::Destroying) {
            // The shrink is undone before the cell is emptied, so that the next grain here starts
            // at full size.
            tile.ResetScale();
            tile.Vacate();
        } else if (isOccupied(tile) && tile.image.color == Color::clear()) {
            // An occupied tile that is drawn clear gets its look back from its stored colour and
            // shade; if the stored colour is itself `Clear`, the cell is emptied.
            tile.SetColor(tile.baseColor, tile.darkeningFactor);
            if (tile.baseColor == SandColor::Clear) tile.Vacate();
        }
    }
}

void Board2d::SetTile(int row, int col, SandColor baseColor, float darkenFactor) {
    if (!cells.contains(row, col)) {
        logError("SetTile: Invalid row {} or column {}", row, col);
        return;
    }
    SimpleTile& tile = cells(row, col);
    tile.SetColor(baseColor, darkenFactor == 0 ? drawGrainShade() : darkenFactor);
    tile.cellState = baseColor == SandColor::Clear ? CellState::Empty : CellState::Occupied;
    tile.markedForRemoval = false;
}

SimpleTile* Board2d::GetTile(int row, int col) {
    if (cells.contains(row, col)) return &cells(row, col);
    logError("GetTile: Invalid row {} or column {}", row, col);
    return nullptr;
}

void Board2d::UpdateTilesColor() {
    for (SimpleTile& tile : cells) tile.UpdateColor();
}

int Board2d::GetLowestEmptyRow() const {
    return lowestEmptyRow(cells);
}

int Board2d::GetLowestEmptyRowInCol(int col) const {
    return lowestEmptyRowInCol(cells, col);
}

CellIndex Board2d::GetHighestRowNCol() const {
    return highestGrain(cells).value_or(CellIndex{});
}

bool Board2d::isTileOccupiedAboveLine() const {
    // The line's own row counts: with a limit of 20, a grain in row 20 is over and one in row 19
    // is not.
    return highestOccupiedRow(cells) >= GameOverLineLimit();
}

TileList Board2d::GetTilesWithSameColor(SandColor color) {
    return grainsWhere([color](const SimpleTile& tile) { return tile.baseColor == color; });
}

TileList Board2d::grainsWhere(const std::function<bool(const SimpleTile&)>& wanted) {
    TileList grains;
    for (SimpleTile& tile : cells) {
        if (isOccupied(tile) && wanted(tile)) grains.push_back(&tile);
    }
    return grains;
}

float Board2d::GetFilledPercentage() const {
    // Both sides are cast first, since whole-number division would give 0 for a partly filled
    // board; 50 grains on 20 by 10 cells give 0.25.
    return static_cast<float>(countOccupied(cells)) / static_cast<float>(BoardRows() * BoardCols());
}

}  // namespace pellora
