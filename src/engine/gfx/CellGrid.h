#pragma once

#include <vector>

#include "engine/gfx/Bitmap.h"
#include "engine/scene/Graphic.h"

namespace pellora {

/// Fills its node with a grid of crisp coloured cells, drawn in one go. It is cheap enough to clear and set
/// anew each frame. Row 0 is at the bottom.
class CellGrid : public Graphic {
public:
    CellGrid() = default;
    CellGrid(int columns, int rows) { resize(columns, rows); }

    int columns() const { return cells_.width(); }
    int rows() const { return cells_.height(); }
    /// Both leave every cell clear.
    void resize(int columns, int rows);
    void clear();
    /// Leaves every cell in `background`, which must be what shows under the grid. With an opaque one the
    /// grid is copied without blending, several times faster on the software renderer.
    void clear(Color background);

    /// A `scale` other than 1 shrinks or grows the cell about its centre. A translucent cell of scale 1 is
    /// laid over the background. Cells outside the grid are ignored.
    void set(int column, int row, Color cellColor, float scale = 1);

    void draw(Painter& painter) override;

private:
    struct ScaledCell {
        Pixel pixel;
        float scale = 1;
    };

    /// The cells of scale 1; the others are in `background_` here.
    Bitmap cells_;
    Pixel background_;
    /// In the order of `cells_`, and clear where a cell has scale 1.
    std::vector<ScaledCell> scaled_;
};

}  // namespace pellora
