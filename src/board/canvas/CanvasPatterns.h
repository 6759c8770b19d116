// The pattern detector's checks for the canvas board.
#pragma once

#include <optional>
#include <string_view>

#include "board/canvas/SimpleBoardTile.h"
#include "board/pattern/PatternDetector.h"

namespace pellora::PatternDetector {

/// Whether the columns beside a centre band of that width hold more grains, together, than the band.
bool AreSidesMoreFilledThanCenter(const CanvasGrid& grid, int rows, int cols, int centerWidth);
/// The column of the first grain, from row 0 and the left, in the part of the board that the type names.
std::optional<int> GetPeakColumn(const CanvasGrid& grid, int rows, int cols, PatternType type);
/// The distance between the lowest row with a gap and the highest with a grain; 0 without either.
int GetMinNullMaxFilledDiff(const CanvasGrid& grid, int rows, int cols);
inline constexpr auto GetMinNullMaxFilledRowDiff = GetMinNullMaxFilledDiff;
/// Rounded up.
int GetfillPercentage(const CanvasGrid& grid, int rows, int cols);
/// Whether the first row with any grain, from row 0, has just one, in the middle column.
bool HasSingleTopCenterElement(const CanvasGrid& grid, int rows, int cols);

/// Logs which cells are filled.
void printMatrix(const CanvasGrid& grid);
void PrintInParts(std::string_view text, int maxLength);

}  // namespace pellora::PatternDetector
