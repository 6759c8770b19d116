/*
 * Tests the sample ads by writing the name of each event they raise into one list and comparing
 * that list with what a stretch of running time should bring. The fixture subscribes before it
 * initializes the ads, so no early report is missed. `play` takes a full-screen ad through loading
 * and showing, and the tests carry on from there. reportsAfter empties the list as it returns it,
 * so reports left unread turn up in the next check.
 */
#include <gmock/gmock.h>

#include "platform/ads/Ads.h"
#include "support/PlatformTest.h"
#include "support/Ui.h"

namespace pellora::platform {
namespace {

using Reports = std::vector<std::string>;

class SampleAdsTest : public PlatformTest {
protected:
    SampleAdsTest() {
        listen(ads().banner());
        for (FullScreenAd* ad : {&ads().interstitial(), &ads().rewarded()}) {
            listen(*ad);
            note(ad->displayed, "displayed");
            note(ad->displayFailed, "displayFailed");
            note(ad->rewardGranted, "reward");
            note(ad->hidden, "hidden");
        }
        ads().initialize("", appOwner(), {});
        runFrames(1);
    }

    /// What was reported since the last call, after running for that long.
    Reports reportsAfter(double seconds) {
        runSeconds(seconds);
        return std::exchange(reports_, {});
    }

    // Leaves the ad on screen about half a second into its run, which the timings in the tests
    // below have to count in. Loading and showing both answer later, never within the call, and
    // one load is good for one showing: the ad is no longer ready once displayed.
    void play(FullScreenAd& ad) {
        ad.load("unit");
        EXPECT_FALSE(ad.isReady());
        EXPECT_EQ(reportsAfter(0.1), Reports{"loaded"});
        ad.show();
        EXPECT_EQ(reportsAfter(0), Reports());
        EXPECT_EQ(reportsAfter(0.5), (Reports{"displayed", "paid"}));
        EXPECT_FALSE(ad.isReady());
    }

private:
    template <class Report>
    void note(Event<const Report&>& event, const char* name) {
        event.add(appOwner(), [this, name](const Report&) { reports_.emplace_back(name); });
    }

    void listen(AdReports& ad) {
        note(ad.loaded, "loaded");
        note(ad.loadFailed, "loadFailed");
        note(ad.clicked, "clicked");
        note(ad.revenuePaid, "paid");
    }

    Reports reports_;
};

TEST_F(SampleAdsTest, InterstitialHoldsTheFocusForTwoSecondsWhateverTheTimeScale) {
    // Stops scaled game time before the ad loads, so loading, showing and closing must all run on
    // unscaled time.
    clocks().timeScale = 0;
    play(ads().interstitial());
    EXPECT_TRUE(showsText("SAMPLE AD"));
    EXPECT_FALSE(engine().focused());
    EXPECT_FALSE(engine().paused());
    // The ad swallows the back press: the game does not see it, and the interstitial stays up
    // until its time is over.
    pressBack();
    EXPECT_FALSE(input().backPressed());

    // With the 0.5 seconds from `play` this makes 1.9, just short of two; the next 0.2 cross the
    // limit.
    EXPECT_EQ(reportsAfter(1.4), Reports());
    EXPECT_EQ(reportsAfter(0.2), Reports{"hidden"});
    EXPECT_TRUE(engine().focused());
    EXPECT_EQ(input().captor(), nullptr);
}

TEST_F(SampleAdsTest, RewardedVideoPaysAfterFiveSecondsOfWatchingAndBeforeItCloses) {
    play(ads().rewarded());
    // Ten paused seconds are twice the length of the video, yet none of them may count as
    // watching.
    engine().setPaused(true);
    EXPECT_EQ(reportsAfter(10), Reports());
    engine().setPaused(false);

    // 0.5 and 4.4 make 4.9 seconds watched, and 0.2 more pass the five. The reward has to be
    // reported before the closing.
    EXPECT_EQ(reportsAfter(4.4), Reports());
    EXPECT_FALSE(engine().focused());
    EXPECT_EQ(reportsAfter(0.2), (Reports{"reward", "hidden"}));
}

TEST_F(SampleAdsTest, RewardedVideoClosedEarlyPaysNothing) {
    play(ads().rewarded());
    tap("#ad-close");
    // Six seconds go past the point where the reward would have come, so a late one would be
    // caught.
    EXPECT_EQ(reportsAfter(6), Reports{"hidden"});

    play(ads().rewarded());
    pressBack();
    EXPECT_EQ(reportsAfter(6), Reports{"hidden"});
}

TEST_F(SampleAdsTest, AnAdThatCannotLoadOrShowSaysSo) {
    // Each setting is switched off alone and restored, so either one must be enough to make
    // loading fail.
    for (bool* setting : {&settings().adFill, &settings().online}) {
        *setting = false;
        ads().rewarded().load("unit");
        EXPECT_EQ(reportsAfter(0.1), Reports{"loadFailed"});
        ads().rewarded().show();
        EXPECT_EQ(reportsAfter(0.1), Reports{"displayFailed"});
        *setting = true;
    }

    play(ads().rewarded());
    ads().interstitial().load("unit");
    runFrames(1);
    // A second ad may load while the first is up but cannot be shown, and the attempt must not
    // disturb the reward of the first.
    ads().interstitial().show();
    EXPECT_EQ(reportsAfter(5), (Reports{"loaded", "displayFailed", "reward", "hidden"}));
}

TEST_F(SampleAdsTest, BannerEarnsAndRefreshesOnlyWhileShown) {
    BannerAd& banner = ads().banner();
    banner.create("unit", {});
    EXPECT_EQ(reportsAfter(40), Reports{"loaded"});
    EXPECT_FALSE(isVisible("#ad-banner"));

    banner.show();
    // Showing pays for the banner already loaded; the second pair is the refresh that falls within
    // 31 seconds. The 40 hidden seconds before brought none.
    EXPECT_EQ(reportsAfter(31), (Reports{"paid", "loaded", "paid"}));
    EXPECT_EQ(banner.layout(), (Rect{{0, 0}, {1080, 150}}));
    tap("#ad-banner");

    banner.hide();
    EXPECT_EQ(reportsAfter(70), Reports{"clicked"});
    EXPECT_FALSE(isVisible("#ad-banner"));
}

TEST_F(SampleAdsTest, ConsentDialogAnswersOnceAndTheDebuggerShowsTheChoice) {
    int answers = 0;
    // A success adds 1 and a failure 100, so a total of 1 means exactly one answer, and a good
    // one.
    ads().showConsentDialog(appOwner(), [&](const Outcome& outcome) { answers += outcome.ok() ? 1 : 100; });
    waitFor("#consent-decline");
    tap("#consent-decline");
    runFrames(2);
    EXPECT_EQ(answers, 1);

    ads().showDebugger();
    waitFor("#ad-close");
    EXPECT_THAT(testing::PrintToString(visibleTexts()), testing::HasSubstr(R"("Consent", "no")"));
    tap("#ad-close");
    EXPECT_TRUE(engine().focused());
}

}  // namespace
}  // namespace pellora::platform
