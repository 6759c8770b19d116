/*
 * Hands the whole list to the painter in one call, along with the graphic's `color`.
 */
#include "engine/gfx/QuadBatch.h"

#include "engine/gfx/Painter.h"

namespace pellora {

void QuadBatch::draw(Painter& painter) {
    painter.fillQuads(quads, color);
}

}  // namespace pellora
