/*
 * Keeps two layers of the same size: a bitmap for cells of scale 1, already blended with the
 * background, and a list for the others. `set` writes to both, so a cell that changes its scale
 * leaves nothing behind in the other layer. `draw` puts down the bitmap in one call and then a
 * rectangle for each scaled cell that is not clear.
 */
#include "engine/gfx/CellGrid.h"

#include <algorithm>

#include "engine/core/Math.h"
#include "engine/gfx/Painter.h"
#include "engine/scene/Node.h"

namespace pellora {

namespace {
/// What shows of `front` over an opaque background, or `front` itself over a clear one.
Pixel over(Pixel back, Color front) {
    if (front.a >= 1 || back.a == 0) return Pixel::from(front);
    if (front.a <= 0) return back;
    return Pixel::from(mix(back.color(), front.withAlpha(1), front.a).withAlpha(1));
}
}  // namespace

void CellGrid::resize(int columns, int rows) {
    background_ = {};
    cells_ = Bitmap({columns, rows});
    scaled_.assign(cells_.pixels().size(), {});
}

void CellGrid::clear() {
    clear(Color::clear());
}

void CellGrid::clear(Color background) {
    background_ = Pixel::from(background);
    std::ranges::fill(cells_.pixels(), background_);
    std::ranges::fill(scaled_, ScaledCell{});
}

void CellGrid::set(int column, int row, Color cellColor, float scale) {
    if (column < 0 || column >= columns() || row < 0 || row >= rows()) return;
    // The bitmap counts rows from the top: of 10 rows, row 0 is kept in bitmap row 9.
    const int y = rows() - 1 - row;
    cells_.at(column, y) = scale == 1 ? over(background_, cellColor) : background_;
    scaled_[y * columns() + column] = {scale == 1 ? Pixel{} : Pixel::from(cellColor), scale};
}

void CellGrid::draw(Painter& painter) {
    const Rect rect = node().rect();
    painter.drawCells(rect, cells_, color);

    const Vec2 cellSize = rect.size() / Vec2(cells_.size());
    for (int y = 0; y < rows(); ++y) {
        for (int x = 0; x < columns(); ++x) {
            const ScaledCell& cell = scaled_[y * columns() + x];
            if (cell.pixel.a == 0) continue;
            // Turns the row back: bitmap row 9 of 10 has its centre 10 - 9 - 0.5 = 0.5 cells above
            // the bottom.
            const Vec2 centre = rect.min + Vec2{x + 0.5f, rows() - y - 0.5f} * cellSize;
            painter.fillRect(Rect::centred(centre, cellSize * cell.scale), cell.pixel.color() * color);
        }
    }
}

}  // namespace pellora
