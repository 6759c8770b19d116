/*
 * Pushes the ad break screen with two counting callbacks and checks that an opening closes once,
 * whether the interstitial's closing event, the back button or the screen's own timeout ends it.
 */
#include "session/dialogs/GameDialogsTest.h"

namespace pellora {
namespace {

class AdBreakScreenTest : public GameDialogsTest {
protected:
    void open() {
        screens().pushScreen(
            ScreenType::AdBreakScreen,
            AdBreakScreenData{.showInterstial = [this] { ++ads; }, .onPop = [this] { ++closes; }}, true);
    }

    int ads = 0;
    int closes = 0;
};

TEST_F(AdBreakScreenTest, EveryOpeningClosesWithItsAd) {
    for (const int round : {1, 2}) {
        open();
        runSeconds(1.5);
        EXPECT_EQ(ads, round);
        EventBusManager::publishEvent(EvtType::OnInterstitialClosed);
        EXPECT_EQ(closes, round);
    }
    runSeconds(4);
    EXPECT_EQ(closes, 2);
}

TEST_F(AdBreakScreenTest, AnEarlyBackSkipsTheAdAndLeavesNoTimerToTheNextBreak) {
    open();
    runSeconds(0.5);
    pressBack();
    EXPECT_EQ(closes, 1);

    open();
    // A timer left from the first opening would be 1.4 s old by now.
    runSeconds(0.9);
    EXPECT_EQ(ads, 0);
    runSeconds(2);
    EXPECT_EQ(closes, 1);
    // 3.1 s after opening, the screen has closed itself without a closing event.
    runSeconds(0.2);
    EXPECT_EQ(ads, 1);
    EXPECT_EQ(closes, 2);
}

}  // namespace
}  // namespace pellora
