/*
 * Drives the home screen and its tab bar as a player would, with real reward and daily bonus
 * screens and fakes behind the other tabs. Taps go through the canvas to the buttons; these change
 * the screen stack, the profile and the recorded events, which the tests then read. Opening and
 * closing take time, so a wait follows most taps. Where a button is hidden or covered, the test
 * calls its handler directly.
 */
#include <algorithm>

#include "engine/gfx/Image.h"
#include "engine/gfx/Text.h"
#include "meta/daily/DailyBonusScreen.h"
#include "meta/home/BottomBarAnimated.h"
#include "meta/home/PelloraHomeUI.h"
#include "meta/rewards/RewardScreens.h"
#include "support/FakeHaptics.h"
#include "support/ServicesTest.h"
#include "support/Sounds.h"
#include "support/Ui.h"

namespace pellora {
namespace {

class HomeScreenTest : public ServicesTest {
protected:
    // Registers the screens, starts the services and then builds the home scene by hand. The tab
    // bar is made while the arguments are evaluated, so it exists before PelloraHomeUI is
    // constructed with it.
    HomeScreenTest() {
        for (const PrefabClass& screen : rewardScreens()) addScreen(screen);
        for (const PrefabClass& screen : dailyBonusScreens()) addScreen(screen);
        for (const ScreenType tab : {ScreenType::ShopManager, ScreenType::LeaderBoard,
                                     ScreenType::ReviewUsScreen, ScreenType::Settings}) {
            fakeScreen(tab);
        }
        startServices();
        showPanel(SceneName::Home);

        auto& sky = canvas->addChild("sky").add<Image>();
        Node& content = canvas->addChild("home-screen").stretch();
        content.add<PelloraHomeUI>(sky, canvas->addChild("tab-bar").add<BottomBarAnimated>());
        runSeconds(1);
    }

    // Both accessors read the static instance, so they may be used only once the constructor has
    // built the two components.
    static PelloraHomeUI& home() { return *PelloraHomeUI::Instance; }
    static BottomBarAnimated& bar() { return *BottomBarAnimated::instance; }
};

TEST_F(HomeScreenTest, AWatchedVideoPaysOnceAndIsReported) {
    // The expected balance is worked out before the video, from the configured reward, so the test
    // holds for whatever amount is set.
    const int gems = profile().currency + appManager().getRewardsCount(RewardTypes::VIDEOAD);
    EXPECT_FALSE(isVisible("#video"));
    // The button is not visible at this point, so a tap could not reach it and the handler is
    // called instead.
    home().onVideoAdBtnClick();
    ASSERT_TRUE(runUntil([] { return screens().stackCount() == 0; }, 20));
    EXPECT_EQ(profile().currency, gems);
    EXPECT_EQ(home().gemsText->text(), std::to_string(gems));
    EXPECT_EQ(events("analytics", "Home_Rv").size(), 1u);
    EXPECT_EQ(events("attribution", "Home_Rv").size(), 1u);
}

TEST_F(HomeScreenTest, TheQuitQuestionCanBeAskedAgainAfterANo) {
    // "No" comes first on purpose: the second round shows that the question can return in the same
    // session, and "Yes" ends it.
    for (const bool quits : {false, true}) {
        home().ShowQuitPopUp();
        runSeconds(1.5);
        tap(quits ? "Yes" : "No");
        EXPECT_EQ(engine().quitRequested(), quits);
    }
    EXPECT_TRUE(Globals::IsFirstSessionEnds());
}

TEST_F(HomeScreenTest, TheShareTabReturnsHomeUnlessAnotherIsChosen) {
    bar().openTab(BottomButtonType::Share);
    runSeconds(1);
    EXPECT_EQ(bar().currentType, BottomButtonType::Home);
    EXPECT_EQ(events("share").size(), 1u);

    // Leaves Share for the shop at once, while the automatic return home is still due; that return
    // must not close the shop a second later.
    bar().openTab(BottomButtonType::Share);
    tap("#shop");
    runSeconds(1);
    EXPECT_TRUE(screens().isScreenTypeInStack(ScreenType::ShopManager));
}

TEST_F(HomeScreenTest, EachTabIsNamedOnceAndTheSettingsKeepHomeChosen) {
    // A chosen tab lifts the first child of its "rest" node above zero, which is how the test
    // tells which tab is up.
    const auto raised = [](const char* slot) {
        return bar().node().find(slot)->find("rest")->children().front()->localPosition().y > 0;
    };
    for (const BottomButtonType tab :
         {BottomButtonType::Shop, BottomButtonType::Leaderboard, BottomButtonType::achiv,
          BottomButtonType::settings, BottomButtonType::Home}) {
        SCOPED_TRACE(static_cast<int>(tab));
        bar().openTab(tab);
        runSeconds(1);
        const std::vector<std::string> texts = visibleTexts();
        // Exactly one catches both a caption that went missing and one that is drawn twice.
        for (const char* caption : {"Shop", "Ranks", "Home", "Daily", "Rate"})
            EXPECT_EQ(std::ranges::count(texts, caption), 1) << caption;
        // Settings has no raised place of its own here, so Home stays up while it is open.
        EXPECT_EQ(raised("home"), tab == BottomButtonType::settings || tab == BottomButtonType::Home);
        EXPECT_EQ(raised("shop"), tab == BottomButtonType::Shop);
    }
}

TEST_F(HomeScreenTest, OnlyTheShopAndTheSettingsCloseTheDailyBonus) {
    const auto dailyIsOpen = [] { return screens().isScreenTypeInStack(ScreenType::DailyBonusScreen); };
    // The daily bonus covers the home screen's own settings button, but not the tab bar.
    const struct {
        const char* tab;
        ScreenType opens;
        bool closesDaily;
    } cases[] = {
        {"#leaderboard", ScreenType::LeaderBoard, false},
        {"#rate", ScreenType::ReviewUsScreen, false},
        {"#shop", ScreenType::ShopManager, true},
        {nullptr, ScreenType::Settings, true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(screenName(each.opens));
        tap("#daily");
        waitFor("#claim");
        if (each.tab) {
            tap(each.tab);
        } else {
            home().OnBtnSettingsClick();
        }
        runSeconds(1.5);
        EXPECT_TRUE(screens().isScreenTypeInStack(each.opens));
        EXPECT_EQ(dailyIsOpen(), !each.closesDaily);

        if (each.tab) {
            // The tab already chosen neither clicks nor opens its screen again.
            const SoundSpy sounds;
            tap(each.tab);
            EXPECT_TRUE(sounds.played.empty());
        }
        // Home takes away the screen that was opened on top. A daily bonus that was left open may
        // still be there, so it is popped below, and the next case starts from the bare home
        // screen.
        tap("#home");
        runSeconds(1.5);
        EXPECT_FALSE(screens().isScreenTypeInStack(each.opens));
        if (dailyIsOpen()) screens().popScreen(ScreenType::DailyBonusScreen);
        runSeconds(1);
    }
}

TEST_F(HomeScreenTest, EachButtonClicksOnce) {
    auto& vibrator = connectPort<platform::Haptics, FakeHaptics>();
    for (const char* button :
         {"#settings", "#home-shop", "#home-leaderboard", "#shop", "#leaderboard", "#rate", "#daily"}) {
        SCOPED_TRACE(button);
        // The spy lives for one round and so hears one button; the haptics fake lasts for the
        // whole test and has to be emptied by hand.
        const SoundSpy sounds;
        vibrator.played.clear();
        tap(button);
        runSeconds(1.5);
        EXPECT_EQ(sounds.count("buttonClickSound"), 1);
        EXPECT_EQ(std::ranges::count(vibrator.played, "Selection"), 1)
            << testing::PrintToString(vibrator.played);
        if (screens().isScreenTypeInStack(ScreenType::DailyBonusScreen))
            screens().popScreen(ScreenType::DailyBonusScreen);
        // Deselects the bar again, since a tab that is already chosen would not click in a later
        // round.
        bar().showScreen(BottomButtonType::None, true);
        runSeconds(1);
    }
}

TEST_F(HomeScreenTest, ATabletSharesByMail) {
    // The model name is what makes this device a tablet. The mail link replaces the share sheet,
    // so no share event may be recorded.
    platform::device().model = "iPad13,1";
    tap("#share");
    runSeconds(1);
    ASSERT_FALSE(events().empty());
    EXPECT_NE(events().back().dump().find("mailto:?subject=Download%20Pellora&body="), std::string::npos);
    EXPECT_TRUE(events("share").empty());
}

TEST_F(HomeScreenTest, ADeveloperCanClaimTheNextDayAtOnce) {
    // The developer flag makes "#next-day" available after a claim, which brings the next reward
    // without moving the clock.
    platform::prefs().setInt("IsDeveloperUser", 1);
    const int gems = profile().currency;
    tap("#daily");
    for (int day = 0; day < 2; ++day) {
        waitFor("#claim");
        tap("#claim");
        waitFor("Next Reward");
        tap("#next-day");
    }
    // The first day pays 10 and the second 15, so the streak advanced instead of paying the first
    // day twice.
    EXPECT_EQ(profile().currency, gems + 10 + 15);
}

}  // namespace
}  // namespace pellora
