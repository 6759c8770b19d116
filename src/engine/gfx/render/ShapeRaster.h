// Turns rounded rectangles into pixels, and cuts pictures to a sector.
#pragma once

#include "engine/gfx/Bitmap.h"
#include "engine/gfx/Shape.h"

namespace pellora {

/// The style's lengths are pixels, and its radius is already capped for the whole shape. A bitmap narrower
/// than two radii shows where the two ends overlap, as a nearly empty bar does.
Bitmap rasteriseShape(Vec2i size, const ShapeStyle& style);

/// Fades out all but `amount` of a turn, clockwise from the top. With a `ringWidth` the cut ends of a ring
/// of that width along the bitmap's edge are round.
void cutToSector(Bitmap& bitmap, float amount, float ringWidth = 0);

}  // namespace pellora
