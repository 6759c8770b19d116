/*
 * Feeds hand-made sand piles to the functions that name a pile's shape, measure its heights and
 * fill, and log its grid. A pile is a predicate over row and column, which is turned into a
 * full-size grid before the call. Row 0 is the floor, so larger rows lie higher. Many expected
 * values depend on the board being 80 columns wide, which does not divide evenly by three.
 */
#include <functional>

#include <gtest/gtest.h>

#include "board/canvas/CanvasPatterns.h"
#include "board/pattern/PatternDetector.h"
#include "engine/core/Log.h"

namespace pellora::PatternDetector {
namespace {

constexpr int rows = 97;
// 80 / 3 is cut to 26, so the left and centre thirds have 26 columns and the right one takes the
// remaining 28.
constexpr int cols = 80;

using Pile = std::function<bool(int row, int col)>;

// The grid type is a parameter because some functions take the tile grid and others the canvas
// grid. Cells outside the pile keep their default state.
template <class Grid = TileGrid>
Grid gridOf(const Pile& filled) {
    Grid grid(rows, cols);
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < cols; ++col) {
            if (filled(row, col)) grid(row, col).cellState = CellState::Occupied;
        }
    }
    return grid;
}

Pile flat(int height) {
    return [height](int row, int) { return row < height; };
}

TEST(PatternDetectorTest, NamesThePile) {
    using enum PatternType;
    // Cases next to each other mark limits. A flat pile of 15 rows has no pattern and one of 16 is
    // Center, while at 20 rows the two extra columns of the right third decide.
    const struct {
        const char* name;
        Pile pile;
        PatternType type;
    } cases[] = {
        {"empty", flat(0), None},
        {"low and flat", flat(15), None},
        {"flat, as high as a funnel", flat(16), Center},
        {"flat, where the wider right third wins", flat(20), Right},
        {"left half", [](int r, int c) { return r <= 30 && c < 40; }, Left},
        {"right wall", [](int r, int c) { return r < 20 && c >= 60; }, Right},
        {"both walls", [](int r, int c) { return r < 20 && (c < 20 || c >= 60); }, LeftRight},
        {"low walls", [](int r, int c) { return r < 10 && (c < 26 || c >= 52); }, None},
        {"walls on a floor", [](int r, int c) { return r < 20 || (r < 40 && (c < 10 || c >= 70)); },
         LeftRight},
        {"funnel over a floor", [](int r, int c) { return r < 20 || (r < 30 && c > 0 && c < 79); }, Center},
        {"floor, heavier on the left", [](int r, int c) { return r < 20 || (r < 40 && c < 5); }, Left},
    };
    for (const auto& c : cases) EXPECT_EQ(DetectPattern(gridOf(c.pile), rows, cols, 20), c.type) << c.name;
}

TEST(PatternDetectorTest, HeightsStopAtGapsAndEdges) {
    const TileGrid full = gridOf(flat(rows));
    EXPECT_EQ(GetLeftPatternHeight(full, rows, cols), rows);
    EXPECT_EQ(GetRightPatternHeight(full, rows, cols), rows);
    EXPECT_EQ(GetCenterPatternHeight(full, rows, cols), 40);
    EXPECT_EQ(GetHeight(full, rows, 0), -1);
    // 78 columns split into three equal thirds of 26, so no side leads on a full board.
    EXPECT_EQ(GetMoreFilledSide(full, rows, 78), "Equal or Mixed");

    // The layer at rows 90 to 96 is 7 thick and hangs over a gap. The height of 5 comes from
    // column 3, whose grains stand on the floor.
    const TileGrid floating = gridOf([](int r, int c) { return r >= 90 || (c == 3 && r < 5); });
    EXPECT_EQ(GetCenterPatternHeight(floating, rows, cols), 7);
    EXPECT_EQ(GetHeight(floating, rows, cols), 5);
}

TEST(PatternDetectorTest, TellsWhenBothSideThirdsLeadTheCentre) {
    // 26 x 10 grains on the left, 28 x 10 on the right, none in the centre.
    const TileGrid walls = gridOf([](int r, int c) { return r < 10 && (c < 26 || c >= 52); });
    // The left wall has 26 x 10 = 260 grains and leads the empty centre by exactly that number. A
    // lead equal to the limit is enough, so 261 fails, and a limit of 0 accepts even an empty
    // board.
    EXPECT_TRUE(AreLeftAndRightMoreFilledThanCenter(walls, rows, cols, 260));
    EXPECT_FALSE(AreLeftAndRightMoreFilledThanCenter(walls, rows, cols, 261));
    EXPECT_FALSE(AreLeftAndRightMoreFilledThanCenter(gridOf(flat(0)), rows, cols, 1));
    EXPECT_TRUE(AreLeftAndRightMoreFilledThanCenter(gridOf(flat(0)), rows, cols, 0));
}

TEST(PatternDetectorTest, LogsTheCanvasGridInPiecesOfAThousandCharacters) {
    std::string logged;
    int pieces = 0;
    const LogListener listener([&](LogLevel, std::string_view text) {
        logged += text;
        ++pieces;
        EXPECT_LE(text.size(), 1000);
    });
    CanvasGrid grid(2, 3);
    grid(0, 1).cellState = CellState::Occupied;
    grid(1, 2).cellState = CellState::Destroying;
    printMatrix(grid);
    // Row 0 is printed first, and a cell in the Destroying state counts as False.
    EXPECT_EQ(logged, "    {False, True, False},\n    {False, False, False},\n");

    logged.clear();
    pieces = 0;
    printMatrix(gridOf<CanvasGrid>(flat(1)));
    // A full row is 5 + 80 x 4 + 79 x 2 + 3 characters long, an empty one 5 + 80 x 5 + 79 x 2 + 3.
    EXPECT_EQ(logged.size(), 486 + 96 * 566);
    // The text has 486 + 96 x 566 = 54822 characters, and rounding up gives 55 pieces.
    EXPECT_EQ(pieces, static_cast<int>((logged.size() + 999) / 1000));

    logged.clear();
    pieces = 0;
    // The pieces are "abc", "def" and "g", so the short remainder is logged too.
    PrintInParts("abcdefg", 3);
    EXPECT_EQ(std::pair(logged, pieces), std::pair(std::string("abcdefg"), 3));
}

TEST(PatternDetectorTest, MeasuresTheCanvasGrid) {
    const auto empty = gridOf<CanvasGrid>(flat(0));
    const auto grain = gridOf<CanvasGrid>([](int r, int c) { return r == 4 && c == 40; });
    const auto spire = gridOf<CanvasGrid>([](int r, int c) { return r < 2 || (c == 9 && r < 12); });

    EXPECT_EQ(GetfillPercentage(empty, rows, cols), 0);
    // One grain among 7760 cells is far less than one percent, yet it reports 1, so a board with
    // sand is told apart from an empty one.
    EXPECT_EQ(GetfillPercentage(grain, rows, cols), 1);
    EXPECT_TRUE(HasSingleTopCenterElement(grain, rows, cols));
    EXPECT_FALSE(HasSingleTopCenterElement(spire, rows, cols));
    EXPECT_FALSE(HasSingleTopCenterElement(empty, rows, cols));
    // The lowest row with an empty cell is 2 and the highest with a grain is 11, so the difference
    // is 9.
    EXPECT_EQ(GetMinNullMaxFilledDiff(spire, rows, cols), 9);
    EXPECT_EQ(GetMinNullMaxFilledDiff(empty, rows, cols), 0);
    EXPECT_EQ(GetPeakColumn(spire, rows, cols, PatternType::Center), 39);
    EXPECT_EQ(GetPeakColumn(spire, rows, cols, PatternType::Right), 41);
    EXPECT_EQ(GetPeakColumn(grain, rows, cols, PatternType::Left), std::nullopt);
    EXPECT_TRUE(AreSidesMoreFilledThanCenter(spire, rows, cols, 40));
    EXPECT_FALSE(AreSidesMoreFilledThanCenter(spire, rows, cols, 62));
}

}  // namespace
}  // namespace pellora::PatternDetector
