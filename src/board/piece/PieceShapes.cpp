/*
 * Calculates, from a piece's matrix and measurements, which colour each column gets, how the shape
 * looks when transposed or mirrored, and how far it must shrink for its slot. Callers run
 * `checkStripes` before `stripeMap`, which does not test its arguments.
 */
#include "board/piece/PieceShapes.h"

#include "board/shapes/BlocksListData.h"
#include "engine/core/Log.h"
#include "foundation/state/Globals.h"

namespace pellora {

namespace {
/// Shares of the slot, for the bar of four cells and for the fit by extent.
constexpr float longBarFill = 0.7f;
constexpr float oversizeFill = 0.75f;

float scaleToFit(Vec2 room, Vec2 size) {
    // The tighter direction decides: a size of 2 by 1 in a room of 1 by 0.7 gives 0.5, and a shape
    // that fits stays at 1.
    return std::min({1.0f, room.x / size.x, room.y / size.y});
}
}  // namespace

bool checkStripes(int columns, int colors) {
    if (colors >= 1 && colors <= columns) return true;
    logError("A piece of {} columns cannot have {} colours", columns, colors);
    return false;
}

std::vector<int> stripeMap(int columns, int colors) {
    std::vector<int> stripes;
    for (int color = 0; color < colors; ++color) stripes.insert(stripes.end(), columns / colors, color);
    const int middleColor = stripes[columns / 2];
    // 10 columns in 3 colours start as 000111222; the spare one goes in at index 5 with the colour
    // found there, giving 0001111222. Repeating that colour in place keeps each stripe unbroken.
    stripes.insert(stripes.begin() + columns / 2, columns % colors, middleColor);
    return stripes;
}

bool isSolidSquare(const IntMatrix& shape) {
    return shape.rows() == shape.cols() && std::find(shape.begin(), shape.end(), 0) == shape.end();
}

IntMatrix TransposeMatrix(const IntMatrix& matrix) {
    IntMatrix transposed(matrix.cols(), matrix.rows());
    for (int row = 0; row < matrix.rows(); ++row) {
        for (int col = 0; col < matrix.cols(); ++col) transposed(col, row) = matrix(row, col);
    }
    return transposed;
}

// After `TransposeMatrix` this completes a quarter turn clockwise, with row 0 as the top.
void ReverseRowsInMatrix(IntMatrix& matrix) {
    for (auto row = matrix.begin(); row != matrix.end(); row += matrix.cols()) {
        std::reverse(row, row + matrix.cols());
    }
}

float sameSizeScale(Vec2 slotSize, int shapeId, float blockSize, int maxTile) {
    const bool isLongBar = static_cast<BlockShape>(shapeId) == BlockShape::Straigt1x4;
    // The shape's real extent plays no part, so pieces with equal arguments shrink alike, apart
    // from the long bar with its own share.
    const float side = blockSize * static_cast<float>(maxTile * globals().matrixExpandFactor);
    return scaleToFit(slotSize * (isLongBar ? longBarFill : globals().slotFillArea), Vec2(side));
}

float oversizeScale(Vec2 slotSize, Vec2 extent) {
    return scaleToFit(slotSize * oversizeFill, extent);
}

}  // namespace pellora
