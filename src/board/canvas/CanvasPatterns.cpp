/*
 * Measures how the sand is spread over the canvas board and logs the grid for debugging. The
 * checks are stateless: each scans the cells within the given rows and columns, starting from row
 * 0, and asks isOccupied or countFilled about them. The caller must pass dimensions that fit the
 * grid, because they are not compared with its size.
 */
#include "board/canvas/CanvasPatterns.h"

#include "board/pattern/FilledCounts.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"

namespace pellora::PatternDetector {
namespace {

constexpr int logPartLength = 1000;

int filledInRow(const CanvasGrid& grid, int row, int cols) {
    int count = 0;
    for (int col = 0; col < cols; ++col) count += isOccupied(grid(row, col));
    return count;
}

// The parts overlap: with 10 columns the middle is 5, so Left is 0 to 4, Center 4 to 6 and Right 6
// to 9.
bool liesIn(PatternType part, int colsFromMiddle) {
    switch (part) {
        case PatternType::Left: return colsFromMiddle < 0;
        case PatternType::Right: return colsFromMiddle > 0;
        case PatternType::Center: return std::abs(colsFromMiddle) <= 1;
        default: return false;
    }
}

}  // namespace

bool AreSidesMoreFilledThanCenter(const CanvasGrid& grid, int rows, int cols, int centerWidth) {
    // An odd remainder goes to the right: 10 columns with a band of 3 give a side of 3, a band
    // over columns 3 to 5, and four columns on the right.
    const int side = (cols - centerWidth) / 2;
    const FilledCounts counts = countFilled(grid, rows, cols, side, side + centerWidth);
    logInfo("Left: {}, Right: {}, Center: {}", counts.left, counts.right, counts.center);
    return counts.center < counts.left + counts.right;
}

std::optional<int> GetPeakColumn(const CanvasGrid& grid, int rows, int cols, PatternType type) {
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < cols; ++col) {
            if (isOccupied(grid(row, col)) && liesIn(type, col - cols / 2)) return col;
        }
    }
    return std::nullopt;
}

int GetMinNullMaxFilledDiff(const CanvasGrid& grid, int rows, int cols) {
    std::optional<int> lowestGap;
    std::optional<int> highestFilled;
    for (int row = 0; row < rows; ++row) {
        const int filled = filledInRow(grid, row, cols);
        // Only the first gap is kept, whereas the highest filled row is overwritten as the scan
        // climbs. The gap may lie above it: with rows 0 to 2 full and the rest empty, the gap is 3
        // and the highest filled row 2, hence the absolute value.
        if (filled < cols && !lowestGap) lowestGap = row;
        if (filled > 0) highestFilled = row;
    }
    return lowestGap && highestFilled ? std::abs(*highestFilled - *lowestGap) : 0;
}

int GetfillPercentage(const CanvasGrid& grid, int rows, int cols) {
    const int area = rows * cols;
    if (area <= 0) return 0;
    // Adding area - 1 before dividing rounds up: 7 grains in 200 cells give 899 / 200 = 4. A
    // single grain thus never reads as 0, but 100 does not prove a full board.
    return (countFilled(grid, rows, cols, 0, cols).total() * 100 + area - 1) / area;
}

bool HasSingleTopCenterElement(const CanvasGrid& grid, int rows, int cols) {
    for (int row = 0; row < rows; ++row) {
        const int filled = filledInRow(grid, row, cols);
        if (filled > 0) return filled == 1 && isOccupied(grid(row, cols / 2));
    }
    return false;
}

void printMatrix(const CanvasGrid& grid) {
    std::string text;
    // Row 0 is logged first, so the board appears upside down.
    for (int row = 0; row < grid.rows(); ++row) {
        text += "    {";
        for (int col = 0; col < grid.cols(); ++col) {
            if (col > 0) text += ", ";
            text += truthText(isOccupied(grid(row, col)));
        }
        text += "},\n";
    }
    PrintInParts(text, logPartLength);
}

void PrintInParts(std::string_view text, int maxLength) {
    // At least 1, because a step of 0 would never end the loop and a negative length would turn
    // into a huge unsigned one.
    const std::size_t length = std::max(maxLength, 1);
    for (std::size_t start = 0; start < text.size(); start += length)
        logInfo("{}", text.substr(start, length));
}

}  // namespace pellora::PatternDetector
