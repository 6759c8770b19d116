// Stripes, turns and slot fits of a piece's shape, for the pieces of both boards.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Matrix.h"

namespace pellora {

/// False, with an error in the log, unless there are between one colour and one for each column.
bool checkStripes(int columns, int colors);
/// For each of `columns` columns, the index of its colour: equal stripes, with the spare columns given to
/// the middle one. Needs 1 to `columns` colours.
std::vector<int> stripeMap(int columns, int colors);

bool isSolidSquare(const IntMatrix& shape);
IntMatrix TransposeMatrix(const IntMatrix& matrix);
/// Mirrors it from left to right.
void ReverseRowsInMatrix(IntMatrix& matrix);

/// The scale, at most 1, that fits a shape into the slot as if it were `maxTile` shape cells across.
float sameSizeScale(Vec2 slotSize, int shapeId, float blockSize, int maxTile);
/// The same by its real extent.
float oversizeScale(Vec2 slotSize, Vec2 extent);

}  // namespace pellora
