/*
 * Works the pause dialog through its buttons and compares what it draws with the global settings,
 * the stored preferences, the volume and the screen stack. The dialog redraws a switch when it is
 * tapped or when the settings screen calls back, so a flag changed elsewhere shows up late. Its
 * questions sit on the same stack and go with it. The last test registers PauseScreenOld under the
 * same screen type and opens it with the same helper.
 */
#include "board/progress/GameStatsManager.h"
#include "session/dialogs/GameDialogsTest.h"
#include "session/dialogs/PauseScreenOld.h"

namespace pellora {
namespace {

class PauseScreenTest : public GameDialogsTest {
protected:
    static void open() {
        screens().pushScreen(ScreenType::PauseScreen, PauseScreenData{});
        waitFor("#resume");
    }

    // Reads the off child that a switch shows while its setting is off; name must be a node that
    // has one, since neither lookup is checked.
    bool drawnOff(const char* name) const { return canvas->find(name)->find("off")->activeSelf(); }
};

TEST_F(PauseScreenTest, TheSoundSwitchAlreadyGovernsItsOwnClick) {
    open();
    const SoundSpy sounds;
    tap("#sound");
    // The setting changes before the click would sound, so switching off is silent and switching
    // on is heard.
    EXPECT_TRUE(sounds.played.empty());
    EXPECT_TRUE(drawnOff("sound"));
    EXPECT_EQ(audio().masterVolume, 0);
    EXPECT_EQ(platform::prefs().getInt("sounds", -1), 0);

    tap("#sound");
    EXPECT_EQ(sounds.played.size(), 1u);
    EXPECT_EQ(audio().masterVolume, 1);
}

TEST_F(PauseScreenTest, RedrawsItsSwitchesAfterTheSettings) {
    open();
    tap("#settings");
    globals().gameSettings.sounds = false;
    // Changing the flag alone redraws nothing; the callback of the settings screen does.
    EXPECT_FALSE(drawnOff("sound"));
    std::any_cast<SettingsData>(screenOf(ScreenType::Settings).record).onPop();
    EXPECT_TRUE(drawnOff("sound"));
}

TEST_F(PauseScreenTest, TakesItsQuestionAlongWhenTheBoardClosesIt) {
    open();
    tap("#restart");
    waitFor("YES");
    screens().popScreen(ScreenType::PauseScreen);
    // The question opened by restart would stay on the stack if closing the dialog did not take it
    // along.
    EXPECT_EQ(screens().stackCount(), 0);
}

TEST_F(PauseScreenTest, AnIpadHasNeitherVibrationNorShare) {
    platform::device().model = "iPad13,1";
    open();
    EXPECT_TRUE(isVisible("#sound"));
    EXPECT_FALSE(isVisible("#vibration"));
    EXPECT_FALSE(isVisible("#share"));
}

TEST_F(PauseScreenTest, DevelopersPickAThemeThatOnlySelectApplies) {
    open();
    EXPECT_FALSE(isVisible("#themes"));
    pressBack();
    Globals::setDevUser(true);
    open();

    const ThemeManager& themes = ThemeManager::Instance();
    // The theme in play is ticked, whichever one SELECT would apply.
    const auto ticked = [this](ThemeType theme) {
        const Node* mark = canvas->find(fmt::format("theme-{}", nameOf(theme)))->find("current");
        return mark && mark->activeSelf();
    };
    const ThemeType first = themes.currentGamePlayTheme.themeType;
    // Theme2 has to differ from the theme in play, or the checks on cancel and select would prove
    // nothing.
    ASSERT_NE(first, ThemeType::Theme2);
    tap("#themes");
    waitFor("#theme-select");
    EXPECT_TRUE(ticked(first));
    EXPECT_FALSE(ticked(ThemeType::Theme2));
    tap("#theme-Theme2");
    tap("#theme-cancel");
    EXPECT_NE(themes.currentGamePlayTheme.themeType, ThemeType::Theme2);

    waitFor("#themes");
    tap("#themes");
    waitFor("#theme-select");
    tap("#theme-select");
    EXPECT_EQ(themes.currentGamePlayTheme.themeType, ThemeType::Theme2);
    EXPECT_EQ(screens().stackedScreens(), std::vector{ScreenType::PauseScreen});

    waitFor("#themes");
    tap("#themes");
    waitFor("#theme-select");
    EXPECT_TRUE(ticked(ThemeType::Theme2));
    EXPECT_FALSE(ticked(first));
}

TEST_F(PauseScreenTest, TheOlderDialogSwitchesMusicAndStopsThePlayTime) {
    // Takes the place of the screen that the fixture registered, so open() now brings up
    // PauseScreenOld.
    addScreen(smallScreen<PauseScreenOld>(ScreenType::PauseScreen));
    GameStatsManager& stats = GameStatsManager::Instance();
    stats.StartTimeStat({TimeStatsType::GamePlayTime});
    int musicChanges = 0;
    EventBusManager::subscribe(EvtType::MusicSettingChange, appOwner(), [&] { ++musicChanges; });

    open();
    tap("#music");
    EXPECT_EQ(musicChanges, 1);
    globals().gameSettings.sounds = globals().gameSettings.vibrate = true;
    tap("#sound");
    tap("#vibration");
    EXPECT_FALSE(globals().gameSettings.sounds || globals().gameSettings.vibrate);
    EXPECT_EQ(platform::prefs().getInt("sounds", -1), 0);
    EXPECT_EQ(platform::prefs().getInt("vibrate", -1), 0);
    EXPECT_EQ(audio().masterVolume, 1) << "the older dialog leaves the volume alone";
    EXPECT_EQ(musicChanges, 1);

    tap("#restart");
    waitFor("YES");
    tap("NO");
    runSeconds(1);
    EXPECT_EQ(screens().stackedScreens(), std::vector{ScreenType::PauseScreen});
    runSeconds(4);
    pressBack();
    runSeconds(2);
    // The 5 s and more spent in the dialog are left out; the 2 s after back are what remains.
    EXPECT_NEAR(stats.GetTotalTime(TimeStatsType::GamePlayTime), 2, 0.1);
}

}  // namespace
}  // namespace pellora
