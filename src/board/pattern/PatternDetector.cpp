/*
 * Names the shape of the settled pile from three heights: a staircase at either wall and a funnel
 * over the middle column. `DetectPattern` holds these against the caller's minimum, and counts
 * grains by thirds of the width only when all three qualify. Each call reads the grid afresh and
 * keeps nothing for the next.
 */
#include "board/pattern/PatternDetector.h"

#include "board/pattern/FilledCounts.h"

namespace pellora::PatternDetector {
namespace {

constexpr float funnelShare = 0.8f;
/// The grains by which both side thirds must lead the centre for the pile to count as two walls.
constexpr int wallLead = 200;

// 80 columns give thirds of 26, 26 and 28; with fewer than 3 columns, all grains count as right.
FilledCounts countThirds(const TileGrid& cells, int rows, int cols) {
    const int third = cols / 3;
    return countFilled(cells, rows, cols, third, 2 * third);
}

// A shared lead names no side: 50, 50 and 10 give `None`.
PatternType fullestThird(const FilledCounts& counts) {
    if (counts.left > std::max(counts.center, counts.right)) return PatternType::Left;
    if (counts.right > std::max(counts.center, counts.left)) return PatternType::Right;
    if (counts.center > std::max(counts.left, counts.right)) return PatternType::Center;
    return PatternType::None;
}

bool sidesLead(const FilledCounts& counts, int minDifference) {
    return std::min(counts.left, counts.right) - counts.center >= minDifference;
}

int stackHeight(const TileGrid& cells, int rows, int col) {
    int height = 0;
    while (height < rows && isOccupied(cells(height, col))) ++height;
    return height;
}

}  // namespace

PatternType DetectPattern(const TileGrid& cells, int rows, int cols, int minHeight) {
    const int left = GetLeftPatternHeight(cells, rows, cols);
    const int right = GetRightPatternHeight(cells, rows, cols);
    const int center = GetCenterPatternHeight(cells, rows, cols);
    const bool hasLeft = left >= minHeight;
    const bool hasRight = right >= minHeight;
    const bool hasFunnel = static_cast<float>(center) >= funnelShare * static_cast<float>(minHeight);

    if (hasLeft && hasRight && hasFunnel) {
        const FilledCounts thirds = countThirds(cells, rows, cols);
        if (sidesLead(thirds, wallLead)) return PatternType::LeftRight;
        // A funnel taller than both staircases wins; otherwise the counts decide, and a tie there
        // gives `None` although all three shapes are present.
        return center > std::max(left, right) ? PatternType::Center : fullestThird(thirds);
    }
    if (hasLeft && hasRight) return PatternType::LeftRight;
    if (hasLeft) return PatternType::Left;
    if (hasRight) return PatternType::Right;
    return hasFunnel ? PatternType::Center : PatternType::None;
}

int GetHeight(const TileGrid& cells, int rows, int cols) {
    int tallest = -1;
    for (int col = 0; col < cols; ++col) tallest = std::max(tallest, stackHeight(cells, rows, col));
    return tallest;
}

// Row r needs r + 1 grains from the wall, up to half the width: of 10 columns, row 0 needs one,
// and row 4 and those above need five.
int GetLeftPatternHeight(const TileGrid& cells, int rows, int cols) {
    int row = 0;
    while (row < rows && isSpanFilled(cells, row, 0, std::min(row, cols / 2 - 1))) ++row;
    return row;
}

// An odd width gives its middle column to this half: of 11 columns, 5 to 10, against 0 to 4 on the
// left.
int GetRightPatternHeight(const TileGrid& cells, int rows, int cols) {
    int row = 0;
    while (row < rows && isSpanFilled(cells, row, std::max(cols - 1 - row, cols / 2), cols - 1)) ++row;
    return row;
}

int GetCenterPatternHeight(const TileGrid& cells, int rows, int cols) {
    const int mid = cols / 2;
    if (mid >= cols) return 0;
    int tip = 0;
    while (tip < rows && !isOccupied(cells(tip, mid))) ++tip;

    // An empty middle column leaves `tip` at `rows`, so this is 0. The second limit keeps both
    // ends inside the grid: with 10 columns the middle is 5, and the fifth and last level spans 1
    // to 9.
    const int most = std::min(rows - tip, cols - mid);
    int level = 0;
    while (level < most && isSpanFilled(cells, tip + level, mid - level, mid + level)) ++level;
    return level;
}

std::string_view GetMoreFilledSide(const TileGrid& cells, int rows, int cols) {
    switch (fullestThird(countThirds(cells, rows, cols))) {
        case PatternType::Left: return "Left";
        case PatternType::Right: return "Right";
        case PatternType::Center: return "Center";
        default: return "Equal or Mixed";
    }
}

bool AreLeftAndRightMoreFilledThanCenter(const TileGrid& cells, int rows, int cols, int minDifference) {
    return sidesLead(countThirds(cells, rows, cols), minDifference);
}

}  // namespace pellora::PatternDetector
