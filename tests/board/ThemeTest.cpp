/*
 * Checks that the theme types resolve to complete themes, and which theme changes outlast a reset,
 * a restart and a bad saved value. The tests work on the one ThemeManager instance and on the
 * preference it loads its choice from.
 */
#include "foundation/prefs/PlayerPrefManager.h"
#include "support/BoardTest.h"

namespace pellora {
namespace {

class Themes : public BoardTest {
protected:
    static ThemeManager& themes() { return ThemeManager::Instance(); }
    static ThemeType current() { return themes().currentGamePlayTheme.themeType; }
};

TEST_F(Themes, EveryTypeHasOneWithABackdropAndEightColours) {
    // This counts on the enum running from 0 to DefaultV3 without gaps.
    for (int type = 0; type <= static_cast<int>(ThemeType::DefaultV3); ++type) {
        const ThemeData* theme = themes().find(static_cast<ThemeType>(type));
        ASSERT_NE(theme, nullptr) << type;
        EXPECT_TRUE(theme->backgroundData.sprite);
        for (int index = 0; index < sandColorCount; ++index) {
            EXPECT_EQ(paletteColor(theme->sandColorData, sandColorOfIndex(index)).a, 1);
        }
    }
    EXPECT_EQ(session().GetBaseColorFromEnum(SandColor::Red), Color::hex(0xF2495C));
}

TEST_F(Themes, AChoiceIsKeptButAPreviewOrAnUnknownTypeIsNot) {
    EXPECT_EQ(current(), ThemeType::DefaultV2);
    int changes = 0;
    ThemeManager::OnGamePlayThemeChanged.add(appOwner(), [&] { ++changes; });

    themes().SetGamePlayTheme(ThemeType::Theme2);
    themes().ShowGamePlayPreview(ThemeType::Theme3);
    themes().SetGamePlayTheme(static_cast<ThemeType>(42));
    EXPECT_EQ(current(), ThemeType::Theme3);
    themes().ResetToCurrentGamePlayTheme();
    EXPECT_EQ(current(), ThemeType::Theme2);
    // Four calls make three changes: the choice, the preview and the reset. The unknown type 42 is
    // ignored, which is why the preview was still current after it.
    EXPECT_EQ(changes, 3);

    restart();
    EXPECT_EQ(current(), ThemeType::Theme2);
    // An unknown saved type falls back to Default, not to the DefaultV2 that the test began with.
    PlayerPrefManager::Set(PlayerPrefKeys::SelectedGamePlayTheme, 42);
    themes().LoadGamePlayTheme();
    EXPECT_EQ(current(), ThemeType::Default);
}

}  // namespace
}  // namespace pellora
