// The palette, and the animations that cover the whole board.
#include "board/theme/ThemeManager.h"
#include "support/SessionTest.h"

namespace pellora {
namespace {

using BoardAnimationsTest = SessionTest;

TEST_F(BoardAnimationsTest, ThePaletteAnswersBothWaysAndHasNothingForEmptyCells) {
    ui().blockColorData = {{SandColor::Red, {1, 0, 0, 1}}};
    // The factor scales red, green and blue but leaves alpha at 1. Blue is not in this palette and
    // gives the clear colour.
    EXPECT_EQ(ui().GetVisualColor(SandColor::Red, 0.8f), (Color{0.8f, 0, 0, 1}));
    EXPECT_EQ(ui().GetVisualColor(SandColor::Blue), Color::clear());
    EXPECT_EQ(ui().GetColorEnumFromColor({1, 0, 0, 1}), SandColor::Red);
    // The way back needs an exact match: 0.9 instead of 1 already counts as no colour.
    EXPECT_EQ(ui().GetColorEnumFromColor({0.9f, 0, 0, 1}), SandColor::Clear);
    EXPECT_EQ(ui().GetClosestGreyColor(SandColor::Clear), Color::clear());
}

TEST_F(BoardAnimationsTest, AThemeChangeRepaintsTheSandAndIsWhereAWashEnds) {
    fill(0, 0, 1, 1, SandColor::Red);
    const Color red = tile(0, 0).image.color;
    ui().AnimateBG(red);
    runSeconds(1);
    EXPECT_NEAR(ui().backGroundImage->color.g, red.g, 0.02);

    runSeconds(0.5);
    // The theme changes while the wash is still running. The background must settle on the new
    // theme's colour, not on the one that was current when the wash began.
    ThemeManager::Instance().SetGamePlayTheme(ThemeType::DefaultV1);
    runSeconds(1);
    const ThemeData& theme = ThemeManager::Instance().currentGamePlayTheme;
    EXPECT_NEAR(ui().backGroundImage->color.g, theme.backgroundData.color.g, 1e-5);
    EXPECT_EQ(tile(0, 0).image.color, paletteColor(theme.sandColorData, SandColor::Red));
    EXPECT_NE(tile(0, 0).image.color, red);
}

TEST_F(BoardAnimationsTest, TheWhiteWipeCompletesOnceWithSandOrWithout) {
    int completions = 0;
    ui().ShowBoardFillWhiteAnimation([&] { ++completions; });
    runSeconds(0.4);
    // An empty board has nothing to wipe, so the callback comes early; with 80 rows of sand it is
    // still pending after the same 0.4 seconds.
    EXPECT_EQ(completions, 1);

    fill(0, 0, 80, 3, SandColor::Red);
    ui().ShowBoardFillWhiteAnimation([&] { ++completions; });
    runSeconds(0.4);
    EXPECT_EQ(completions, 1);
    runSeconds(1);
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(tile(79, 2).baseColor, SandColor::Clear);
}

TEST_F(BoardAnimationsTest, TheGreyOutClimbsTwoRowsAFrameAndKeepsTheSand) {
    fill(0, 0, 97, 1, SandColor::Orange);
    // Red and blue differ in orange sand, so equal values mean that the cell has turned grey.
    const auto isGrey = [](int row) { return tile(row, 0).image.color.r == tile(row, 0).image.color.b; };
    int completions = 0;
    ui().ShowBoardFillGreyScaleAnim([&] { ++completions; });
    runFrames(11);
    EXPECT_TRUE(isGrey(20));
    EXPECT_FALSE(isGrey(21));

    runSeconds(1);
    EXPECT_EQ(completions, 1);
    EXPECT_NEAR(tile(96, 0).image.color.g, 0.27f, 0.031f);
    // Only the drawn colour changes; the cell keeps its sand colour.
    EXPECT_EQ(tile(96, 0).baseColor, SandColor::Orange);
}

}  // namespace
}  // namespace pellora
