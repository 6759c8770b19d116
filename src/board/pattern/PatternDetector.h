// Measures the pile on the live board and names its shape, to spot players who always build the same one.
#pragma once

#include <string_view>

#include "board/grid/SimpleTile.h"

namespace pellora {

enum class PatternType { None, Left, Right, Center, LeftRight };

/// Each looks at the first `rows` by `cols` cells, which the grid must have, and only at settled grains.
namespace PatternDetector {

/// A staircase counts from `minHeight` rows on, and the funnel from four fifths of that.
PatternType DetectPattern(const TileGrid& cells, int rows, int cols, int minHeight);

/// The tallest unbroken stack on the floor; -1 without columns.
int GetHeight(const TileGrid& cells, int rows, int cols);

/// The rows of the staircase at that wall, which widens by a column a row up to the middle.
int GetLeftPatternHeight(const TileGrid& cells, int rows, int cols);
int GetRightPatternHeight(const TileGrid& cells, int rows, int cols);
/// The rows of the funnel that opens upwards from the lowest grain of the middle column.
int GetCenterPatternHeight(const TileGrid& cells, int rows, int cols);

/// The third of the width with the most grains: "Left", "Right", "Center" or "Equal or Mixed".
/// Columns left over go to the right third.
std::string_view GetMoreFilledSide(const TileGrid& cells, int rows, int cols);
bool AreLeftAndRightMoreFilledThanCenter(const TileGrid& cells, int rows, int cols, int minDifference);

}  // namespace PatternDetector
}  // namespace pellora
