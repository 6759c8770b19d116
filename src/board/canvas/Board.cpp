/*
 * Holds the grid of the canvas board: it lays the cells out, shows and repairs them, and converts
 * between cell addresses and positions. `CreateBoard` must come first, as the lookups by position
 * read the cells' stored places and `tileSize`. `ChangeCellsStatus` then reveals the cells and
 * hands over to the settle through `OrganizePixels`. The pause flags and cell states are shared
 * with the fall, the settle and the clear, so repairs and `Reset` put them right together.
 */
#include "board/canvas/Board.h"

#include "board/canvas/CanvasBoardLayout.h"
#include "board/grid/GridLookups.h"
#include "board/ports/BoardSessionPort.h"
#include "engine/scene/Camera.h"
#include "engine/time/Clocks.h"
#include "foundation/state/Globals.h"

namespace pellora {
namespace {

constexpr int rowsShownPerFrame = 10;

bool isZero(Color color) {
    return sameColor(color, Color::clear());
}

}  // namespace

void Board::onStart() {
    logInfo("Board Start:({:.2f}, {:.2f})", GetBoardSize().x, GetBoardSize().y);
}

void Board::onUpdate() {
    const float seconds = clocks().deltaTime();
    for (SimpleBoardTile& tile : cells) tile.animate(seconds);
}

int Board::BoardRows() {
    return globals().board_rows;
}

int Board::BoardCols() {
    return globals().board_cols;
}

Vec2 Board::GetBoardSize() const {
    return node().getInParents<Canvas>() ? node().size() : Vec2(0, 0);
}

void Board::CreateBoard() {
    logInfo("CreateBoard");
    // Replaces the whole grid, so no pointer from `GetTile` may be kept across this call.
    cells = CanvasGrid(BoardRows(), BoardCols());
    const Vec2 counts(cells.cols(), cells.rows());
    const Vec2 room = GetBoardSize() / counts;
    // The tighter direction decides, which keeps cells square: 800 by 1000 with 80 columns and 125
    // rows allows 10 and 8, so the side is 8.
    tileSize = std::min(room.x, room.y);

    for (int row = 0; row < cells.rows(); ++row) {
        for (int col = 0; col < cells.cols(); ++col) {
            SimpleBoardTile& tile = cells(row, col);
            tile.row = row;
            tile.col = col;
            // Centres the grid on the node's local zero: four columns of side 10 lie at -15, -5, 5
            // and 15.
            tile.localPosition = (Vec2(col, row) - (counts - 1.0f) / 2.0f) * tileSize;
            tile.SetSize(tileSize, tileSize);
        }
    }

    const Node& background = layOutCanvasBoard(*this);
    if (Node* tray = boardSession().slotArea()) tray->sized(background.size().x, tray->size().y);
}

void Board::ChangeCellsStatus(bool status, Action OnComplete) {
    // Belongs to the component and not to `motions_`, so `Reset` does not stop a reveal.
    startSequence(this, showCells(status, std::move(OnComplete)));
}

Sequence Board::showCells(bool status, Action onComplete) {
    for (int row = 0; row < cells.rows(); ++row) {
        for (int col = 0; col < cells.cols(); ++col) cells(row, col).active = status;
        // Row 0 is followed by a wait of its own, then rows 1 to 10, 11 to 20 and so on.
        if (row % rowsShownPerFrame == 0) co_await nextFrame();
    }
    co_await nextFrame();

    // A clear that is still running tidies up and starts the settle by itself.
    if (status && !matchCheckCoroutine.running()) {
        SetTitleEmptyIfDestroying();
        // Lowered before the settle starts, so that it does not begin under a pause.
        fallingIsPaused = organizeIsPaused = false;
        OrganizePixels();
    }
    if (onComplete) onComplete();
}

void Board::SetTitleEmptyIfDestroying() {
    for (SimpleBoardTile& tile : cells) {
        // Must come before the test below, which is meant for grains that stay.
        if (tile.cellState == CellState::Destroying) tile.Reset();
        if (!isOccupied(tile) || !isZero(tile.imageColor)) continue;
        // The stored shade is tried first; the grain is dropped only if that shade is clear too.
        tile.SetColor(tile.visibleColor, tile.baseColor);
        if (isZero(tile.visibleColor)) tile.Vacate();
    }
}

void Board::Reset() {
    // Stops the sequences first, so that none goes on to work with flags and cells that have been
    // reset. `turnComboFlag`, `NoRowsMatchCounter` and `lastMatchedPixelColor` keep their values.
    motions_.cancelAll();
    isShapeWaiting = isOrganizing = fallingIsPaused = organizeIsPaused = gameOverFlag = false;
    comboCount = 0;
    for (SimpleBoardTile& tile : cells) tile.Reset();
}

bool Board::checkAddress(const char* operation, int row, int col) const {
    if (cells.contains(row, col)) return true;
    logError("{}: Invalid row {} or column {}", operation, row, col);
    return false;
}

void Board::SetTile(int row, int col, Color baseColor, Color visibleColor) {
    if (!checkAddress("SetTile", row, col)) return;
    // `SetColor` takes the visible colour first, the reverse of this method's own order. The base
    // colour alone decides whether the cell counts as occupied.
    cells(row, col).SetColor(visibleColor, baseColor);
    cells(row, col).cellState = isZero(baseColor) ? CellState::Empty : CellState::Occupied;
}

SimpleBoardTile* Board::GetTile(int row, int col) {
    return checkAddress("GetTile", row, col) ? &cells(row, col) : nullptr;
}

Vec2 Board::GetTilePosition(int row, int col) const {
    if (!checkAddress("GetTilePosition", row, col)) return {0, 0};
    return node().worldTransform().apply(cells(row, col).localPosition);
}

Vec2 Board::GetTileLocalPosition(int row, int col) const {
    // Gives zero for a bad address without logging, unlike `GetTilePosition`.
    return cells.contains(row, col) ? cells(row, col).localPosition : Vec2(0, 0);
}

SimpleBoardTile& Board::GetTileAtPosition(Vec2 position) {
    const Vec2 local = node().worldTransform().inverse().apply(position);
    // Reads cell (0, 0), so the grid must not be empty. Adding half a cell measures from the
    // grid's lower-left corner, and the centre of that cell comes out as (0.5, 0.5).
    return cellAtCorner(cells, (local - cells(0, 0).localPosition + tileSize / 2) / tileSize);
}

Vec2 Board::GetHighestPixelPos() const {
    // An empty board answers with the place of cell (0, 0).
    const CellIndex highest = highestGrain(cells).value_or(CellIndex{});
    return GetTilePosition(highest.row, highest.col);
}

CellIndex Board::GetHighestRowNCol() const {
    const std::optional<CellIndex> highest = highestGrain(cells);
    if (highest) logInfo("GetHighestPixelPos:{}:{}", highest->row, highest->col);
    return highest.value_or(CellIndex{});
}

Board::Tiles Board::GetTilesWithSameColor(Color color) {
    Tiles tiles;
    for (SimpleBoardTile& tile : cells) {
        if (isOccupied(tile) && sameColor(tile.baseColor, color)) tiles.push_back(&tile);
    }
    return tiles;
}

}  // namespace pellora
