/*
 * Builds the board's scene nodes from back to front: background, grains, game-over line and frame.
 * All sizes derive from the board's tile size and cell counts, so these must be set beforehand.
 * The grains' picture keeps a reference to the board's cells and copies their colours and scales
 * whenever it is drawn, so changes to tiles need no notification.
 */
#include "board/canvas/CanvasBoardLayout.h"

#include "board/canvas/Board.h"
#include "engine/gfx/CellGrid.h"
#include "engine/gfx/Shape.h"
#include "engine/kit/Style.h"

namespace pellora {
namespace {

/// In cells, both sides together.
constexpr float backgroundMargin = 0.25f;
constexpr float lineWidth = 4;

/// Sits under the board whose cells it draws.
class GrainPicture : public CellGrid {
public:
    // The picture's dimensions are fixed here, and the grid must outlive it.
    explicit GrainPicture(const CanvasGrid& tiles) : CellGrid(tiles.cols(), tiles.rows()), tiles_(tiles) {}

    void draw(Painter& painter) override {
        for (const SimpleBoardTile& tile : tiles_) set(tile.col, tile.row, tile.shownColor(), tile.scale());
        CellGrid::draw(painter);
    }

private:
    const CanvasGrid& tiles_;
};

}  // namespace

Node& layOutCanvasBoard(Board& board) {
    const Vec2 grid = Vec2(board.cells.cols(), board.cells.rows()) * board.tileSize;
    // With tiles of 20 units this adds 5 in each direction, a rim of 2.5 on every side.
    const Vec2 outer = grid + backgroundMargin * board.tileSize;

    Node& background = board.node().addChild("boardBG").sized(outer.x, outer.y);
    background.add<Shape>(kit::colors::well);

    Node& tiles = board.node().addChild("tiles").sized(grid.x, grid.y);
    tiles.add<GrainPicture>(board.cells);

    Node& barrier = tiles.addChild("gameOverBarrier").anchor(Anchor::Bottom).sized(grid.x, lineWidth);
    barrier.at(0, board.tileSize * static_cast<float>(board.GameOverLineLimit))
        .add<Shape>(kit::colors::faintText);
    board.gameOverBarrier = barrier;

    // Added last to lie over the sand; its clear fill leaves only the border visible.
    auto& frame = board.node().addChild("boardTopItem").sized(outer.x, outer.y).add<Shape>(Color::clear());
    frame.borderWidth = lineWidth;
    frame.borderColor = kit::colors::panelEdge;
    return background;
}

}  // namespace pellora
