/*
 * Runs the revive offer against its countdown and records in answers what hammerClick reports,
 * false meaning that the offer was given up. The countdown ticks once a second from 7 and gives up
 * after the last tick, unless it is held by lost focus, a covering screen or a visit to the shop.
 * Back ends the offer at once with the same answer.
 */
#include "services/AppManager.h"
#include "session/dialogs/GameDialogsTest.h"

namespace pellora {
namespace {

class ReviveScreenTest : public GameDialogsTest {
protected:
    void open() {
        screens().pushScreen(ScreenType::ReviveScreen, ContinueScreenData{.hammerClick = [this](bool goOn) {
                                 answers.push_back(goOn);
                             }});
    }

    std::vector<bool> answers;
};

TEST_F(ReviveScreenTest, TicksDownAndGivesUpOnce) {
    const SoundSpy sounds;
    open();
    runSeconds(0.8);
    EXPECT_TRUE(showsText("7"));
    runSeconds(6);
    // By 6.8 s all seven ticks have sounded, yet the answer is still to come.
    EXPECT_EQ(sounds.count("countDownSound"), 7);
    EXPECT_TRUE(answers.empty());

    runSeconds(5);
    EXPECT_EQ(answers, std::vector{false});
    EXPECT_FALSE(isOpen(ScreenType::ReviveScreen));
}

TEST_F(ReviveScreenTest, WaitsWhileUnfocusedOrCovered) {
    engine().setFocused(false);
    open();
    runSeconds(10);
    engine().setFocused(true);
    runSeconds(0.5);
    engine().setFocused(false);
    runSeconds(10);
    engine().setFocused(true);
    screens().pushScreen(ScreenType::Settings, {});
    runSeconds(10);
    screens().popScreen(ScreenType::Settings);
    runSeconds(6);
    // Of the 36.5 s so far, 0.5 + 6 = 6.5 s have counted, which is short of the end; one more
    // second passes it.
    EXPECT_TRUE(answers.empty());
    runSeconds(1);
    EXPECT_EQ(answers, std::vector{false});
}

TEST_F(ReviveScreenTest, OneGemShortOpensTheShopAndStopsOnlyThisOffersClock) {
    const int gems = profile().currency = appManager().GetRevive() - 1;
    open();
    waitFor("#revive-gems");
    tap("#revive-gems");
    EXPECT_TRUE(isOpen(ScreenType::ShopManager));
    screens().popScreen(ScreenType::ShopManager);
    // Regained focus normally sets the clock going again, but not one that the shop has stopped.
    engine().setFocused(false);
    engine().setFocused(true);
    runSeconds(10);
    EXPECT_EQ(profile().currency, gems);
    EXPECT_TRUE(answers.empty());
    pressBack();
    EXPECT_FALSE(globals().blockInterstitialAds);

    open();
    runSeconds(8);
    EXPECT_EQ(answers, (std::vector{false, false}));
}

TEST_F(ReviveScreenTest, BackDuringTheFadeInLeavesNoCountdown) {
    const SoundSpy sounds;
    open();
    pressBack();
    runSeconds(9);
    EXPECT_EQ(answers, std::vector{false});
    EXPECT_EQ(sounds.count("countDownSound"), 0);
}

TEST_F(ReviveScreenTest, OffersNoVideoWhenNoneIsReady) {
    open();
    waitFor("#revive-gems");
    // The fixture turns ad fill off, so no video is ready.
    EXPECT_FALSE(isVisible("#revive-video"));
}

}  // namespace
}  // namespace pellora
