// Where the board's cells lie in the world.
#include "board/Board2d.h"
#include "board/grid/GridLookups.h"
#include "board/ports/BoardSessionPort.h"
#include "engine/scene/Camera.h"
#include "foundation/state/Globals.h"

namespace pellora {

namespace {
void setWorldY(Node& node, float y) {
    node.setWorldPosition({node.worldPosition().x, y});
}

/// Unlike `std::clamp` it allows `min` above `max`.
float keptWithin(float value, float min, float max) {
    // A crossed range gives `min`: with 3 and 1, both 2 and 5 become 3.
    return value < min || min > max ? min : std::min(value, max);
}
}  // namespace

// Needs `cells` at its full size. An area of 10 by 20 with 9 columns and 15 rows allows 10/10 = 1
// and 20/16 = 1.25, so the side is 1 and the grid 9 by 15.
void Board2d::layOut() {
    setWorldY(*boardMainAreaSprite, globals().boardYposition);

    // One spare cell each way leaves half a cell of margin all round.
    const Vec2 counts(cells.cols(), cells.rows());
    const Vec2 area = boardMainAreaSprite->size() * boardMainAreaSprite->scale;
    tileSize = std::min(area.x / (counts.x + 1), area.y / (counts.y + 1));

    const Vec2 grid = counts * tileSize;
    boardBgParent->scale = grid / area;
    tilesParent->sized(grid.x, grid.y).setWorldPosition(boardBgParent->worldPosition());
    // The centre of cell (0, 0) from the middle of the grid: nine columns of side 1 give (1 - 9) /
    // 2 = -4.
    firstCell_ = (Vec2(tileSize) - grid) * 0.5f;

    Node* barrier = boardSession().GameOverBarrier();
    // Comes last, because `GetTilePosition` reads `tileSize`, `firstCell_` and the placed
    // `tilesParent`. A line beyond the grid leaves the barrier where it is.
    if (barrier && cells.contains(GameOverLineLimit(), 0)) {
        setWorldY(*barrier, GetTilePosition(GameOverLineLimit(), 0).y);
    }
}

Vec2 Board2d::GetTilePosition(int row, int col) const {
    if (cells.contains(row, col)) return tilesParent->worldTransform().apply(GetTileLocalPosition(row, col));
    logError("GetTilePosition: Invalid row {} or column {}", row, col);
    return {0, 0};
}

Vec2 Board2d::GetTileLocalPosition(int row, int col) const {
    return cells.contains(row, col) ? firstCell_ + Vec2(col, row) * tileSize : Vec2(0, 0);
}

SimpleTile& Board2d::GetTileAtPosition(Vec2 findPosition) {
    const Vec2 local = tilesParent->worldTransform().inverse().apply(findPosition);
    // Measured from the grid's lower-left corner, so the centre of cell (0, 0) comes out as (0.5,
    // 0.5).
    return cellAtCorner(cells, (local - (firstCell_ - tileSize / 2)) / tileSize);
}

Vec2 Board2d::GetHighestPixelPos() const {
    const CellIndex highest = GetHighestRowNCol();
    return GetTilePosition(highest.row, highest.col);
}

Vec2 Board2d::centreOnScreen() const {
    return camera().worldToScreen(GetTilePosition(cells.rows() / 2, cells.cols() / 2));
}

Vec2 Board2d::CheckNAlterDesirePosition(Vec2 position, Vec2 size) const {
    const Vec2 grid = boardBgParent->size() * boardMainAreaSprite->scale * boardBgParent->scale;
    const Vec2 zoom = node().worldTransform().scale();
    // Bounds the piece's centre and lets its edge pass the grid's by half a cell. At zoom 1 with
    // cells of 1, a grid 9 wide and a piece 3 wide leave 7: the centre moves 3.5 each way, and the
    // edge reaches 5 against 4.5.
    const Rect room = Rect::centred(boardBgParent->worldPosition(), (grid + tileSize - size) * zoom);
    // Half a screen below the bottom edge, so that a piece can always be dragged back to the tray.
    const float floor = camera().screenToWorld({0, -std::trunc(screenSize().y / 2)}).y;
    return {keptWithin(position.x, room.min.x, room.max.x),
            keptWithin(position.y, floor + size.y / 2, room.max.y)};
}

}  // namespace pellora
