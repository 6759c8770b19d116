/*
 * Checks the grid search behind piece placement on one small board with a notch at its bottom. The
 * same board and shapes pass through placing, scoring and measuring functions, so the expected
 * numbers can be worked out by hand from the grid. The board is constant, and the test that fills
 * it works on a copy.
 */
#include <gtest/gtest.h>

#include "board/classic/MatrixSearch.h"

namespace pellora::MatrixSearch {
namespace {

// 1 is free.
const IntMatrix notched{
    {1, 1, 1, 1},  //
    {1, 1, 1, 1},  //
    {0, 1, 1, 0},  //
    {0, 0, 1, 0},
};
const IntMatrix hook{{1, 1}, {0, 1}};
const IntMatrix dot(1, 1, 1);

TEST(MatrixSearchTest, PlacesAShapeAtItsFirstFitUntilNoneIsLeft) {
    IntMatrix board = notched;
    std::vector<std::pair<int, int>> places;
    // Each successful search marks the shape's cells as taken, so the next call finds another
    // place. Three hooks of 3 cells use 9 of the 11 free cells, which leaves 2.
    for (int row = 0, col = 0; search(board, hook, row, col);) places.emplace_back(row, col);
    EXPECT_EQ(places, (std::vector<std::pair<int, int>>{{0, 0}, {0, 2}, {2, 1}}));
    EXPECT_EQ(std::ranges::count(board, freeCell), 2);

    EXPECT_FALSE(search(notched, IntMatrix()));
    EXPECT_FALSE(search(notched, IntMatrix(5, 1, 1)));
    EXPECT_TRUE(CheckBlockMatrixFit(notched, IntMatrix(3, 2, 1)));
    EXPECT_FALSE(CheckBlockMatrixFit(notched, hook));
}

TEST(MatrixSearchTest, TheBestFitFillsTheNotch) {
    // The hook fits at three places in row 0, two in row 1 and one in row 2. At (2, 1) it fills
    // rows 2 and 3 completely.
    const BlockData fit = BestFit(notched, hook, 7, 10, 6, 3);
    EXPECT_EQ(fit.placeable, 6);
    EXPECT_EQ(fit.completable, 2);
    EXPECT_EQ(fit.noOfCompletingLines, 2);
    EXPECT_TRUE(fit.perfectlyFit);
    EXPECT_EQ(std::pair(fit.bestRow, fit.bestCol), std::pair(2, 1));
    EXPECT_EQ(fit.score, 2 * 100 + 20 * 10);
    EXPECT_EQ(fit.connectingBlocks, 2);
    EXPECT_EQ(FindBestFit(notched, dot), 1);

    const BlockData none = BestFit(notched, IntMatrix(3, 3, 1), 0, 0, 0, 0);
    EXPECT_EQ(std::tuple(none.placeable, none.bestRow, none.score), std::tuple(0, -1, -1000));
    EXPECT_EQ(FindBestFit(notched, IntMatrix(3, 3, 1)), 0);
}

TEST(MatrixSearchTest, MeasuresABoardAndABlocksSurroundings) {
    EXPECT_EQ(EvaluateGridAfterPlacement({{0, 1}, {1, 1}, {0, 0}}), 100 + 2 * 10 - 50);
    EXPECT_EQ(GetMaxHeight(notched), 2);
    EXPECT_EQ(GetLargestConsecutiveNonEmptyCells(notched), 3);
    EXPECT_EQ(EvaluateGridWithBlock(notched, dot, 3, 2), 6);
    EXPECT_EQ(CountRemainingEmpty(notched, hook, 2, 1), std::pair(3, 7));
    EXPECT_EQ(CountNumberOfIsolatedBlocks(notched, hook, 1, 1), 2);
    EXPECT_EQ(CountNumberOfTouchingBlocks(notched, dot, 2, 1), 3);
    EXPECT_EQ(CountNumberOfFillAccordingToBlock({{0, 2, 0, 1, 0}}, dot, 0, 2), 2 + 1 + 1 + 1);
    // Fractions are cut towards zero, so -0.9 becomes index 0 and 3.9 becomes index 3.
    EXPECT_TRUE(IsValidPosition({-0.9f, 3.9f}, notched));
    EXPECT_FALSE(IsValidPosition({4, 0}, notched));
}

}  // namespace
}  // namespace pellora::MatrixSearch
