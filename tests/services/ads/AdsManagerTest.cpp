/*
 * Takes the ad service through whole show cycles: a test asks for an ad, lets game time run, then
 * reads the statuses, published events, reported event names, profile and preferences it left
 * behind. A rewarded video that is shown answers 300 first and then 100 if watched to its end or
 * 400 if closed early, while one that cannot be shown answers only -100. Tests that need an
 * interstitial skip an hour first, because one is refused right after the install. The outcome of
 * a show is read only after seconds or frames have been run, since ads open, close and reload over
 * time.
 */
#include <gmock/gmock.h>

#include "engine/core/Log.h"
#include "platform/ads/Ads.h"
#include "services/ads/AdMediationManager.h"
#include "services/ads/AdRules.h"
#include "services/ads/AdsManager.h"
#include "support/ServicesTest.h"
#include "support/Ui.h"

namespace pellora {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

class AdsTest : public ServicesTest {
protected:
    static AdsManager& ads() { return AdsManager::instance(); }
    static bool bannerShows() { return isVisible("#strip"); }

    // One callback takes every status of the video, so a video that is shown adds two entries to
    // answers and one that fails adds a single entry.
    void showVideo() {
        ads().showRewardBaseAd(appOwner(), [this](int status) { answers.push_back(status); });
    }
    // All subscriptions raise the same counter, so a test can follow only one event type at a
    // time.
    void count(EvtType type) {
        EventBusManager::subscribe(type, appOwner(), [this] { ++published; });
    }

    std::vector<int> answers;
    int published = 0;
};

TEST_F(AdsTest, AnInterstitialIsCountedReportedAndReplaced) {
    startServices();
    count(EvtType::OnInterstitialClosed);
    EXPECT_FALSE(ads().showInterstitial("GameOver")) << "just installed";

    skipHours(1);
    // With 49 already counted, this ad is the fiftieth and brings INT_50. INT_30 is expected as
    // well, although the count jumped past 30 without an ad.
    profile().ints = 49;
    // Revenue is kept as text in the profile; this one ad takes it from 1 to 1.005.
    profile().adRev = "1";
    ASSERT_TRUE(ads().showInterstitial("GameOver"));
    // The flag goes up within the show call itself, before any frame has run, and comes down once
    // the ad has ended.
    EXPECT_TRUE(globals().blockInterstitialAds);
    runSeconds(6);

    EXPECT_FALSE(globals().blockInterstitialAds);
    EXPECT_EQ(published, 1);
    EXPECT_THAT(fakeSession().calls, Contains("CancelActivePiece"));
    EXPECT_THAT(eventNames("analytics"),
                IsSupersetOf({"ad_impression", "INT_Shown", "INT_30", "INT_50", "INT"}));
    EXPECT_THAT(eventNames("attribution"), IsSupersetOf({"INT_GameOver", "ad_revenue", "INT"}));
    const std::string onScreen = events("attribution", "INT_Shown").at(0)["params"]["LastShownIntDif"];
    EXPECT_NEAR(std::stod(onScreen), 2, 0.1);
    EXPECT_EQ(DatabaseManager::GetUserProfile()->adRev, "1.005");

    // A new ad is already loaded here, so the refusal on the next line comes from the time since
    // the last ad and not from a lack of ads.
    EXPECT_TRUE(ads().isIntsLoaded());
    EXPECT_FALSE(ads().doShowIntersialForGame("GameOver")) << "one has just been shown";
    skipHours(1);
    EXPECT_TRUE(ads().doShowIntersialForGame("GameOver"));
    // The check has just said yes, so the ad-free status is the one thing that can turn the answer
    // into a refusal.
    profile().isAddFree = Status::YES;
    EXPECT_FALSE(ads().showInterstitial("GameOver"));
}

TEST_F(AdsTest, AnAdThatEndsWithNoProfileIsAnsweredButNotCounted) {
    startServices();
    count(EvtType::OnInterstitialClosed);
    skipHours(1);
    // This reference keeps the profile alive while the global pointer is null, so the same object
    // can be put back before the expectations.
    const std::shared_ptr<UserProfile> kept = globals().userProfile;
    showVideo();
    // One second is enough for the video to open but not to end, so only its end meets the missing
    // profile.
    runSeconds(1);
    globals().userProfile = nullptr;
    runSeconds(6);
    globals().userProfile = kept;

    EXPECT_THAT(answers, ElementsAre(300, 100));
    EXPECT_FALSE(platform::prefs().hasKey("RVNewEvent")) << "nothing to count from";
    EXPECT_THAT(eventNames("analytics"), Not(Contains(testing::StartsWith("RV_"))));

    // Without this hour the video just watched would still hold the interstitial back.
    skipHours(1);
    ASSERT_TRUE(ads().showInterstitial("GameOver"));
    runSeconds(1);
    globals().userProfile = nullptr;
    runSeconds(6);
    globals().userProfile = kept;

    EXPECT_EQ(published, 1) << "the screens that wait for its end still hear of it";
    EXPECT_FALSE(globals().blockInterstitialAds);
    EXPECT_FALSE(platform::prefs().hasKey("IntNewEvent"));
    EXPECT_THAT(eventNames("analytics"), Contains("INT_Shown"));
}

TEST_F(AdsTest, OfSeveralOccasionsTheFirstThatIsDueShowsTheAd) {
    startServices();
    const AdOccasion several{.isFromBG = true, .isFromGameOver = true, .isFromRestart = true};
    EXPECT_FALSE(ads().doShowIntersialForGame(several)) << "just installed";

    skipHours(1);
    // The player has been away for exactly 60 seconds when the ad is asked for and for about 63
    // once it has run. The single INT_Shown_GE event shows that game over won the first time;
    // afterwards game over alone is refused, yet the same set is due again.
    globals().appBGDT = clocks().now().addSeconds(-60);
    ads().showInterstitial(several);
    runSeconds(3);
    EXPECT_THAT(eventNames("attribution"), Contains(testing::StartsWith("INT_Shown_")).Times(1));
    EXPECT_THAT(eventNames("attribution"), Contains("INT_Shown_GE"));
    EXPECT_FALSE(ads().doShowIntersialForGame(AdOccasion{.isFromGameOver = true}));
    EXPECT_TRUE(ads().doShowIntersialForGame(several)) << "away for over a minute by now";

    const AdOccasion adBreak{.isAdBreak = true};
    EXPECT_FALSE(ads().doShowIntersialForGame(adBreak));
    // The check has just refused the ad break, but the show call goes ahead: intShow is 2, one for
    // the game over and one for the break.
    ads().showInterstitial(adBreak);
    runSeconds(3);
    EXPECT_EQ(globals().userSession.intShow, 2);
}

TEST_F(AdsTest, AWatchedVideoPaysOnceAndHoldsInterstitialsBack) {
    startServices();
    skipHours(1);
    count(EvtType::OnRvClosed);
    showVideo();
    runSeconds(6);

    EXPECT_THAT(answers, ElementsAre(300, 100));
    EXPECT_EQ(published, 1);
    EXPECT_EQ(globals().userSession.rvShow, 1);
    EXPECT_EQ(events("attribution", "Rv").size(), 1u);
    EXPECT_TRUE(ads().isRewardedVideoAvailable());
    EXPECT_FALSE(ads().doShowIntersialForGame("GameOver"));
    // The video ended within the six seconds above, so the hold on interstitials lasts beyond its
    // close but is over at the latest 22 seconds after the video was asked for.
    runSeconds(16);
    EXPECT_TRUE(ads().doShowIntersialForGame("GameOver"));
}

TEST_F(AdsTest, TheDormantChecksAnswerFromTheLoadedAdsAndTheConfig) {
    std::vector<int> asked;
    // The request is answered within the call, with -100 before the services start and 100 once a
    // video is loaded.
    ads().requestRewardBaseAd([&](int status) { asked.push_back(status); });
    EXPECT_FALSE(AdMediationManager::instance().checkIfINTAdExpired());
    startServices();
    skipHours(1);
    ads().requestRewardBaseAd([&](int status) { asked.push_back(status); });
    EXPECT_THAT(asked, ElementsAre(-100, 100));
    count(EvtType::VideoAdExpired);
    ads().onRewardedVideoExpired();
    EXPECT_EQ(published, 1);

    setLogEnabled(true);  // as for a developer
    // Must be declared before the listener, which writes into it: locals are destroyed in reverse
    // order, so the list outlives the listener.
    std::vector<std::string> lines;
    const LogListener listener([&](LogLevel, std::string_view text) { lines.emplace_back(text); });
    EXPECT_TRUE(AdMediationManager::instance().checkIfINTAdExpired()) << "a month before the install";
    ads().CheckFeatureConfig();
    EXPECT_THAT(lines,
                ElementsAre("******** INT AD Has Been Expired *********",
                            "****************** Ad Interval Min Time : 60 - Ad after install seconds : 120",
                            "****************** Ad after background Seconds : 180 - Ad break Interval : 0"));
    EXPECT_FALSE(AdMediationManager::instance().BannerSize().empty());
}

TEST_F(AdsTest, AVideoClosedEarlyPaysNothing) {
    startServices();
    showVideo();
    runSeconds(1);
    tap("#ad-close");
    runSeconds(1);
    // A reward that arrives after the early close must not pay, so the answers stay at 300 and
    // 400.
    platform::ads().rewarded().rewardGranted.raise({});

    EXPECT_THAT(answers, ElementsAre(300, 400));
    EXPECT_EQ(globals().userSession.rvShow, 0);
    EXPECT_FALSE(globals().blockInterstitialAds);
}

TEST_F(AdsTest, AnAdThatFailsToDisplayBlocksNothing) {
    startServices();
    skipHours(1);
    // The service shows no ad over its own dialog.
    AdMediationManager::instance().showMediationDebugger();

    // The call returns true because an ad is loaded; the failure to display comes some frames
    // later and has to lower the blocking flag again.
    ASSERT_TRUE(ads().showInterstitial("GameOver"));
    runFrames(5);
    EXPECT_FALSE(globals().blockInterstitialAds);
    EXPECT_TRUE(ads().isIntsLoaded());

    showVideo();
    runFrames(5);
    EXPECT_THAT(answers, ElementsAre(-100));
    EXPECT_FALSE(globals().blockInterstitialAds);
    EXPECT_TRUE(ads().isRewardedVideoAvailable());
}

TEST_F(AdsTest, LoadsAreRetriedUntilThereAreAds) {
    platform::settings().adFill = false;
    startServices();
    count(EvtType::VideoAdLoaded);
    showVideo();
    EXPECT_THAT(answers, ElementsAre(-100));
    runSeconds(20);
    EXPECT_EQ(published, 0);

    platform::settings().adFill = true;
    // The test makes no new request after ads become available, so the loads that succeed here are
    // the manager's own retries.
    runSeconds(6);
    EXPECT_TRUE(ads().isIntsLoaded());
    EXPECT_EQ(published, 1);
    runSeconds(16);
    EXPECT_EQ(published, 2);
}

TEST_F(AdsTest, ALoadThatIsNeverAnsweredIsRepeatedAfterThreeMinutes) {
    platform::settings().adFill = false;
    // Only the profile and the mediation are started, so that the test can step in between the
    // load request and its failure.
    appManager().setupUserProfile();
    AdMediationManager::instance().initAdMediation();
    runFrames(1);
    // With its handlers gone, the failure reaches nobody and the usual retry is not triggered.
    // Only the time limit is left to repeat the load: nothing is loaded after 175 seconds, and an
    // ad is there 40 seconds later.
    platform::ads().interstitial().loadFailed.clear();
    runFrames(1);

    platform::settings().adFill = true;
    runSeconds(175);
    EXPECT_FALSE(ads().isIntsLoaded());
    runSeconds(40);
    EXPECT_TRUE(ads().isIntsLoaded());
}

TEST_F(AdsTest, TheBannerShowsOnlyInPlayAndForPlayersWithAds) {
    startServices();
    // Removing the banner first makes each result depend on the new request alone and not on a
    // banner left from the previous one.
    const auto asksAndShows = [] {
        ads().destroyBanner();
        ads().showBanner();
        runFrames(5);
        return bannerShows();
    };
    EXPECT_TRUE(asksAndShows());
    showPanel(SceneName::Home);
    EXPECT_FALSE(asksAndShows());
    showPanel(SceneName::GamePlay);
    profile().isAddFree = Status::YES;
    EXPECT_FALSE(asksAndShows());

    profile().isAddFree = Status::NO;
    // No frame runs between the two requests, so both are pending together and the last one
    // decides.
    ads().showBanner();
    ads().destroyBanner();
    runFrames(5);
    EXPECT_FALSE(bannerShows()) << "the later request holds";
}

TEST_F(AdsTest, ABannerAskedForTooEarlyComesWhenTheServiceHasStarted) {
    appManager().setupUserProfile();
    ads().showBanner();
    runSeconds(5);
    startServices();
    runSeconds(1);
    EXPECT_TRUE(bannerShows());
}

TEST_F(AdsTest, ConsentGoesToTheServiceUnderTheRulesThatApply) {
    // Used as the default when reading the preferences, it tells a key that was never written from
    // a stored 0 or 1.
    constexpr int notSent = -1;
    const struct {
        const char* country;
        bool ccpa, serviceAsks;
        int adConsent, hasConsent, doNotSell;
    } cases[] = {
        {"Japan", false, false, 0, notSent, notSent},     {"France", false, false, 0, 1, notSent},
        {"France", false, false, -100, 0, notSent},       {"France", false, true, 0, notSent, notSent},
        {"United States", true, false, -100, notSent, 1},
    };
    // The rows must be taken by reference, because &c - cases yields the index of the failing row
    // only for an element of the array itself.
    for (const auto& c : cases) {
        // Clears the consent values and the CCPA key of the previous row, which would otherwise be
        // read as results of this one.
        platform::prefs().deleteAll();
        restart();
        platform::settings().adConsentRegion = c.serviceAsks;
        if (c.ccpa) platform::prefs().setInt("CCPA", Status::YES);
        appManager().setupUserProfile();
        profile().country = c.country;
        profile().adConsent = c.adConsent;
        AdMediationManager::instance().initAdMediation();
        runFrames(3);
        EXPECT_EQ(platform::prefs().getInt("sampleAdsHasUserConsent", notSent), c.hasConsent) << &c - cases;
        EXPECT_EQ(platform::prefs().getInt("sampleAdsDoNotSell", notSent), c.doNotSell) << &c - cases;
    }
}

}  // namespace
}  // namespace pellora
