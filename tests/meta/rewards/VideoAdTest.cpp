/*
 * Plays rewarded videos through the VideoAd screen, with the ads port set to have a video or not.
 * Each opener must get exactly one answer, true only for a video watched to its end. The music
 * setting is followed through its change event, since it has to be off during the video and on
 * again afterwards. Time is run past the screen's limits, so that a late second answer would be
 * noticed.
 */
#include "foundation/screens/ScreenData.h"
#include "meta/rewards/RewardScreens.h"
#include "platform/ads/Ads.h"
#include "services/ads/AdsManager.h"
#include "support/ServicesTest.h"
#include "support/Ui.h"

namespace pellora {
namespace {

class VideoAdTest : public ServicesTest {
protected:
    // Call this before open. The fill is chosen before the services start, and the music is saved
    // as on before the listener is added, so musicOn changes only through what a test does.
    void start(bool adFill = true) {
        platform::settings().adFill = adFill;
        for (const PrefabClass& screen : rewardScreens()) addScreen(screen);
        startServices();
        globals().gameSettings.music = true;
        Utillites::saveSettings();
        EventBusManager::subscribe(EvtType::MusicSettingChange, appOwner(),
                                   [this] { musicOn = globals().gameSettings.music; });
    }

    void open() {
        screens().pushScreen(ScreenType::VideoAd,
                             VideoAdData{.onPop = [this](bool rewarded) { answers.push_back(rewarded); },
                                         .adPlacement = "Shop"});
    }

    /// As the sound manager was last told.
    bool musicOn = true;
    std::vector<bool> answers;
};

TEST_F(VideoAdTest, AWatchedVideoIsRewardedAndHasTheMusicOff) {
    start();
    open();
    runSeconds(3);
    EXPECT_FALSE(musicOn);
    EXPECT_EQ(AdsManager::instance().videoLocation(), "Shop");
    EXPECT_TRUE(runUntil([this] { return !answers.empty(); }));
    EXPECT_EQ(answers, std::vector{true});
    EXPECT_TRUE(musicOn);
    EXPECT_EQ(screens().stackCount(), 0);
}

TEST_F(VideoAdTest, AnOpenerThatLosesItsTurnIsTold) {
    start();
    open();
    runSeconds(0.3);
    open();
    EXPECT_TRUE(runUntil([] { return screens().stackCount() == 0; }));
    // The second opening ends the first with false while no video has started, then earns its own
    // reward.
    EXPECT_EQ(answers, (std::vector{false, true}));
}

TEST_F(VideoAdTest, WithoutAVideoOnlyTheErrorStays) {
    start(false);
    // The second time, the error is dismissed before the overlay would have gone.
    for (const double seconds : {2.0, 0.55}) {
        answers.clear();
        open();
        // At 2 seconds only the error is left on top; at 0.55 the overlay is still about to leave.
        // Either way there must be a single answer.
        runSeconds(seconds);
        EXPECT_EQ(screens().GetCurrentScreenType(), ScreenType::InfoDialog);
        pressBack();
        runSeconds(1);
        EXPECT_EQ(answers, std::vector{false});
        EXPECT_TRUE(musicOn);
        EXPECT_EQ(screens().stackCount(), 0);
    }
}

TEST_F(VideoAdTest, BackingOutEarlyPlaysNothingAndKeepsTheMusic) {
    start();
    open();
    runSeconds(0.2);
    pressBack();
    runSeconds(2);
    EXPECT_TRUE(musicOn);
    EXPECT_FALSE(isVisible("#ad-close"));
    // Goes past the time limit of about 8 seconds, which must not answer a second time or bring up
    // the error.
    runSeconds(8);
    EXPECT_EQ(answers, std::vector{false});
    EXPECT_EQ(screens().stackCount(), 0);
}

TEST_F(VideoAdTest, AStartAfterTheTimeLimitOnlyTakesTheErrorDown) {
    start();
    platform::FullScreenAd& video = platform::ads().rewarded();
    // Cuts the screen off from the video, which then seems never to start. The reports are given
    // by hand further down.
    for (auto* report : {&video.displayed, &video.rewardGranted, &video.hidden}) report->clear();
    open();
    runSeconds(7.9);
    EXPECT_TRUE(answers.empty());
    runSeconds(0.5);
    // The limit has passed between 7.9 and 8.4 seconds, and only the error is left.
    EXPECT_EQ(screens().stackedScreens(), std::vector{ScreenType::InfoDialog});

    auto& screen = screenOf<VideoAd>(ScreenType::VideoAd);
    // The start comes too late: it takes the error down, and the success after it earns nothing,
    // as the opener's one answer is false.
    screen.testCase(Constants::VideoPlayStarts);
    screen.testCase(Constants::Success);
    EXPECT_EQ(screens().stackCount(), 0);
    EXPECT_EQ(answers, std::vector{false});
}

}  // namespace
}  // namespace pellora
