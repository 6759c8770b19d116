/*
 * Runs the sand rules on small character grids and compares the outcome with a picture or a
 * number. gridOf builds the cells, a rule works on them with carry as its way to move a colour,
 * and pictureOf reads the result back. The two fast routines, settlePass and floodToRightEdge, are
 * also held against plain cell-by-cell versions on 300 random grids each.
 */
#include <string>

#include <gtest/gtest.h>

#include "board/sand/RegionSearch.h"
#include "board/sand/SandMotion.h"
#include "board/sand/SandRules.h"
#include "engine/core/Random.h"

namespace pellora {
namespace {

// The sand rules are templates that reach these members by name. A falling grain leaves cellState
// at Empty and shows only in holdsFallingGrain, so both must be read to know that a cell is free.
struct Cell {
    CellState cellState = CellState::Empty;
    bool holdsFallingGrain = false;
    char baseColor = '.';
};

/// Top row first. A letter is a settled grain, '#' an obstacle and '*' a falling grain.
using Picture = std::vector<std::string>;

// Row 0 of the grid is the bottom, so the last string becomes row 0. The picture needs at least
// one row, and none shorter than the first.
Matrix<Cell> gridOf(const Picture& picture) {
    Matrix<Cell> grid(static_cast<int>(picture.size()), static_cast<int>(picture[0].size()));
    for (int row = 0; row < grid.rows(); ++row) {
        for (int col = 0; col < grid.cols(); ++col) {
            const char mark = picture[grid.rows() - 1 - row][col];
            const CellState other = mark == '#' ? CellState::Destroying : CellState::Empty;
            grid(row, col) = {std::isalpha(mark) ? CellState::Occupied : other, mark == '*', mark};
        }
    }
    return grid;
}

Picture pictureOf(const Matrix<Cell>& grid) {
    Picture picture(grid.rows());
    for (int row = 0; row < grid.rows(); ++row) {
        for (int col = 0; col < grid.cols(); ++col)
            picture[grid.rows() - 1 - row] += grid(row, col).baseColor;
    }
    return picture;
}

// Only the colour moves here; the rule that calls this sets the cell states itself.
void carry(Cell& from, Cell& to) {
    to.baseColor = std::exchange(from.baseColor, '.');
}

// Rows go from the bottom up and columns from the left. In the first case b drops first, so a
// finds b's old cell free; in the fifth, a takes the shared hole before b is looked at. A diagonal
// step also needs the cell beside the grain: in "#a#" over ".b." both lower corners are empty, yet
// a stays.
TEST(SandRules, OnePassMovesEachGrainDownElseRightElseLeft) {
    const struct {
        const char* name;
        Picture before;
        Picture after;
        // True when only falling grains keep a settled grain from moving, as when all three cells
        // it could go to belong to the piece.
        bool heldUp = false;
    } cases[] = {
        {"a column sinks whole", {".a.", ".b.", "..."}, {"...", ".a.", ".b."}},
        {"right before left", {".a.", ".b."}, {"...", ".ba"}},
        {"left when the right side is taken", {".a#", ".b."}, {"..#", "ab."}},
        {"never between two others", {"#a#", ".b."}, {"#a#", ".b."}},
        {"the left grain wins a shared hole", {"a.b", "c.d"}, {"..b", "cad"}},
        {"no wrapping at the right wall", {"...", "..a", ".##"}, {"...", "..a", ".##"}},
        {"around a falling piece", {".a.", ".*."}, {"...", ".*a"}},
        {"never into a falling piece", {".a.", "***"}, {".a.", "***"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Matrix<Cell> grid = gridOf(c.before);
        const SettleResult result = settlePass(grid, carry);
        EXPECT_EQ(pictureOf(grid), c.after);
        EXPECT_EQ(result.moved, c.before != c.after);
        EXPECT_EQ(result.heldUp, c.heldUp);
        EXPECT_EQ(result.occupiedCount, countOccupied(grid));
    }
}

/// The rule as plainly as it can be said, against which the quick pass is held.
SettleResult settleCellByCell(Matrix<Cell>& grid) {
    const auto isEmpty = [](const Cell& cell) { return cell.cellState == CellState::Empty; };
    const auto isFree = [&](const Cell& cell) { return isEmpty(cell) && !cell.holdsFallingGrain; };
    SettleResult result;
    // A grain moves only to the row below, which was visited already, so it is counted once and
    // moves at most once a pass.
    for (int row = 0; row < grid.rows(); ++row) {
        for (int col = 0; col < grid.cols(); ++col) {
            Cell& grain = grid(row, col);
            if (!isOccupied(grain)) continue;
            ++result.occupiedCount;
            // The first search ignores falling grains: if even that finds no target, the grain is
            // simply at rest. It is held up only when this search succeeds and the next one fails.
            if (row == 0 || !detail::settleTarget(grid, row, col, isEmpty)) continue;
            Cell* const target = detail::settleTarget(grid, row, col, isFree);
            if (!target) {
                result.heldUp = true;
                continue;
            }
            grain.cellState = CellState::Empty;
            target->cellState = CellState::Occupied;
            carry(grain, *target);
            result.moved = true;
        }
    }
    return result;
}

TEST(SandRules, TheQuickPassMovesWhatTheCellByCellRuleMoves) {
    Random dice(7);
    for (int round = 0; round < 300; ++round) {
        Matrix<Cell> quick(dice.range(1, 16), dice.range(1, 16));
        for (Cell& cell : quick) {
            const int kind = dice.range(0, 9);
            cell.cellState = kind < 4    ? CellState::Empty
                             : kind == 4 ? CellState::Destroying
                                         : CellState::Occupied;
            cell.holdsFallingGrain = kind == 0;
            cell.baseColor = cell.cellState == CellState::Occupied ? static_cast<char>('a' + kind) : '.';
        }
        Matrix<Cell> plain = quick;
        SCOPED_TRACE(round);
        // Later passes start from what earlier ones left, so a wrong cellState that the picture
        // hides comes out as a wrong move.
        for (int pass = 0; pass < 4; ++pass) {
            const SettleResult fast = settlePass(quick, carry);
            const SettleResult slow = settleCellByCell(plain);
            ASSERT_EQ(pictureOf(quick), pictureOf(plain)) << "pass " << pass;
            EXPECT_EQ(fast.moved, slow.moved);
            EXPECT_EQ(fast.heldUp, slow.heldUp);
            EXPECT_EQ(fast.occupiedCount, slow.occupiedCount);
        }
    }
}

TEST(SandRules, APieceShearsAsItLands) {
    Matrix<Cell> grid = gridOf({"***", "...", ".a."});
    std::vector<Cell*> grains = {&grid(2, 0), &grid(2, 1), &grid(2, 2)};
    EXPECT_TRUE(fallStep(grid, grains, carry));
    // In this second step the left grain reaches row 0, then a stops the middle one and the step
    // ends. The right grain therefore stays in row 1 although the cell under it is empty.
    EXPECT_FALSE(fallStep(grid, grains, carry));
    EXPECT_EQ(pictureOf(grid), (Picture{"...", ".**", "*a."}));
}

TEST(SandRules, TheSearchFindsTheLowestWholeRegionThatJoinsTheEdges) {
    const struct {
        const char* name;
        Picture picture;
        int size;
        // The left-edge row of the last start tried: 0 for "aaba" although no region was found,
        // and -1 if no grain touches that edge.
        int startRow;
    } cases[] = {
        {"corner contact", {".a.a", "abab"}, 4, 0},
        {"broken by another colour", {"aaba"}, 0, 0},
        {"parts beyond the first contact", {"..aa", "bbba", "aaaa"}, 7, 0},
        {"without the regions that fell short", {"aaaa", "bbcc", "aacc"}, 4, 2},
        {"the lower of two", {"aaaa", "bbbb", "bbbb"}, 8, 0},
        {"nothing on the left edge", {".aaa"}, 0, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const EdgeSearch search = findEdgeToEdge(gridOf(c.picture));
        EXPECT_EQ(search.region ? sizeOf(*search.region) : 0, c.size);
        EXPECT_EQ(search.lastStartRow, c.startRow);
    }
}

TEST(SandRules, TheEdgeFillMarksWhatACellByCellFillReaches) {
    Random dice(11);
    for (int round = 0; round < 300; ++round) {
        Matrix<Cell> grid(dice.range(1, 14), dice.range(1, 14));
        for (Cell& cell : grid) {
            const int kind = dice.range(0, 7);
            cell.cellState = kind == 0   ? CellState::Empty
                             : kind == 1 ? CellState::Destroying
                                         : CellState::Occupied;
            // Empty cells get 'a' and Destroying ones 'b', colours that settled grains have too,
            // so the fills must also agree on which states stop them.
            cell.baseColor = static_cast<char>('a' + kind % 2);
        }
        Region walls(grid.rows(), grid.cols());
        for (auto& wall : walls) wall = dice.range(0, 9) == 0;
        const CellIndex start{dice.range(0, grid.rows()), dice.range(0, grid.cols())};
        const char color = grid(start.row, start.col).baseColor;
        SCOPED_TRACE(round);

        Region byCells = walls;
        const std::vector<CellIndex> reached = floodFill(
            grid, start, allNeighbours, [&](const Cell& cell) { return cell.baseColor == color; }, byCells);
        Region byRows = walls;
        EXPECT_EQ(floodToRightEdge(grid, start, color, byRows),
                  std::ranges::any_of(reached, [&](CellIndex at) { return at.col == grid.cols() - 1; }));
        EXPECT_EQ(byRows, byCells);
    }
}

TEST(SandRules, ClearsScoreByComboUpToTheLimit) {
    // 1000 grains at 0.45 give 450. Up to combo 3 that is multiplied; beyond it each step adds a
    // tenth, so 10 gives 1350 + 7 * 45 = 1665, and the limit of 10 holds 15 to the same score.
    const std::pair<int, int> pointsByCombo[] = {{1, 450},  {2, 900},   {3, 1350}, {4, 1395},
                                                 {5, 1440}, {10, 1665}, {15, 1665}};
    for (const auto& [combo, points] : pointsByCombo) EXPECT_EQ(clearScore(1000, 0.45f, combo, 10), points);
    EXPECT_EQ(clearScore(49, 0.45f, 3, 10), 66);
    // Converting a float beyond the range of int is undefined, so the score has to be capped
    // before the conversion.
    EXPECT_EQ(clearScore(1000, 1e30f, 3, 10), INT_MAX);
}

TEST(SandRules, TheLeftColumnDecidesThePlacementSide) {
    EXPECT_EQ(placementSide(24, 80, 25), PiecePlacementSide::Left);
    EXPECT_EQ(placementSide(25, 80, 25), PiecePlacementSide::Center);
    EXPECT_EQ(placementSide(54, 80, 25), PiecePlacementSide::Center);
    EXPECT_EQ(placementSide(55, 80, 25), PiecePlacementSide::Right);
}

}  // namespace
}  // namespace pellora
