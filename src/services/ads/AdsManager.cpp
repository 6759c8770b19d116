/*
 * Collects the clock, stored dates, global state and config that the ad rules need, and asks the
 * mediation manager to show an ad when they agree. The mediation manager, a friend, calls back
 * into the private handlers, which update counters and dates, send analytics and publish events.
 * Those dates feed the next check, so an ad shown now holds back later ones. A rewarded video has
 * one callback slot, filled by the request and emptied by the final answer. The banner has a
 * wanted state of its own, and a refused show is retried while that state lasts.
 */
#include "services/ads/AdsManager.h"

#include <array>
#include <utility>

#include "engine/core/Dispatcher.h"
#include "engine/core/Log.h"
#include "engine/time/Clocks.h"
#include "foundation/core/EventBusManager.h"
#include "foundation/core/SchedulerManager.h"
#include "foundation/prefs/PrefKeys.h"
#include "foundation/profile/UserProfile.h"
#include "foundation/records/FeaturesTypes.h"
#include "foundation/scenes/SceneLoadingManager.h"
#include "foundation/state/Globals.h"
#include "foundation/util/Saturating.h"
#include "foundation/util/Utillites.h"
#include "platform/storage/Preferences.h"
#include "services/AppManager.h"
#include "services/ads/AdMediationManager.h"
#include "services/ads/AdRules.h"
#include "services/ports/ServicesSessionPort.h"

namespace pellora {

using platform::prefs;

namespace {
constexpr const char* lastCheckKey = "lastINTCheckDt";

constexpr double bannerRetrySeconds = 2;
/// A watched video counts as an interstitial shown this many seconds before.
constexpr double videoAsInterstitialAge = 60;

struct OccasionEvent {
    bool AdOccasion::*flag;
    const char* name;
};
// The order is a priority: showInterstitial stops at the first row whose flag is set and whose
// rule passes. Ad breaks need no row, since they are handled before the table is read.
constexpr auto occasionEvents = std::to_array<OccasionEvent>({
    {&AdOccasion::isFromBG, "INT_Shown_BG"},
    {&AdOccasion::isFromGameOver, "INT_Shown_GE"},
    {&AdOccasion::fromPauseScreen, "INT_Shown_LevelUp"},
    {&AdOccasion::isFromRestart, "INT_Shown_Restart"},
});

AdMediationManager& mediation() {
    return AdMediationManager::instance();
}

bool playerSeesAds() {
    const auto& profile = globals().userProfile;
    return profile && profile->isAddFree == Status::NO;
}

std::optional<FeaturesConfig> intervalsRecord() {
    return appManager().GetFeaturesConfig(FeaturesTypes::INTERSTITIAL_ADS);
}

/// Once a run: a config that arrives later holds from the next start.
const InterstitialIntervals& setINTintervals() {
    auto& intervals = globals().interstitialIntervals;
    if (!intervals) intervals = interstitialIntervalsFrom(intervalsRecord());
    return *intervals;
}

// Not a pure read: when no install date is stored, it saves the current time as one, and the wait
// after the install runs from there.
AdHistory adHistory(DateTime now) {
    const std::optional<DateTime> installed = getStoredDate(PrefKeys::installDt);
    if (!installed) setStoredDate(PrefKeys::installDt, now);
    return {.installed = installed.value_or(now),
            .lastVideoReward = getStoredDate(PrefKeys::lastVideoDt).value_or(DateTime()),
            .lastInterstitial = globals().lastIntShownDT,
            .leftForBackground = globals().appBGDT,
            .piecesSinceAdBreak = globals().piecePlacedCount};
}

void SetLevelCompleteAdvertStatus() {
    prefs().setInt(PrefKeys::levelSinceLastAd, 0);
    prefs().setInt(PrefKeys::timeSinceLastAd, 0);
}

void reportAdCount(int total, const char* checkedKey, const char* eventPrefix) {
    // Must be read before the flag below is written, or no check would count as the first and
    // marks already passed would go unreported. A first check at 72 sends the events for 30, 50
    // and 70.
    const bool isFirstCheck = !prefs().hasKey(checkedKey);
    StoredFlag{checkedKey}.set(true);
    for (const int mark : adCountMarks(total, isFirstCheck)) {
        const std::string name = eventPrefix + std::to_string(mark);
        if (mark == total) logInfo("ZT: event name: {}", name);
        appManager().logAnalyticsEvent(name, true, true);
    }
}
}  // namespace

// Interstitials.

bool AdsManager::showInterstitial(const std::string& placement) {
    // Testing the player first means an ad-free player leaves no check time behind, which
    // doShowIntersialForGame stores whatever its answer.
    if (!playerSeesAds() || !doShowIntersialForGame(placement)) return false;
    mediation().showInterstitial(placement);
    return true;
}

bool AdsManager::doShowIntersialForGame(const std::string& placement) const {
    const InterstitialIntervals& intervals = setINTintervals();
    const DateTime now = clocks().now();
    setStoredDate(lastCheckKey, now);
    // The history is gathered only when the player sees ads and one is loaded, so an install date
    // is not written here before that.
    return playerSeesAds() && isIntsLoaded() && isInterstitialDue(placement, intervals, adHistory(now), now);
}

bool AdsManager::isIntsLoaded() const {
    return mediation().isInit() && mediation().isInterstitialLoaded();
}

void AdsManager::onInterstitialShown() {
    Globals& state = globals();
    const DateTime now = clocks().now();
    // The earlier show time moves to lastIntTime as the new one takes its place. Rewarded videos
    // leave lastIntRestDT alone but do move lastIntShownDT; the occasion rule reads the first and
    // the placement rule the second.
    state.lastIntTime = std::exchange(state.lastIntRestDT, now);
    state.lastIntShownDT = now;
    SetLevelCompleteAdvertStatus();
    setStoredDate(PrefKeys::lastInterstitialDt, now);
    servicesSession().CancelActivePiece();
}

void AdsManager::onInterstitialClosed() {
    Globals& state = globals();
    state.blockInterstitialAds = false;
    ++state.ints;
    ++state.userSession.intShow;

    // The player's parameters need a profile; without one the ad is still told as shown, by name, and the
    // screens that wait for its end still hear of it.
    const double secondsOnScreen = (clocks().now() - state.lastIntTime).totalSeconds();
    if (const auto& profile = state.userProfile) {
        appManager().logAnalyticsEvent("INT_Shown", true, true,
                                       {{"LastShownIntDif", fmt::format("{:.3f}", secondsOnScreen)}});
        reportAdCount(saturatingAdd(profile->ints, state.ints), "IntNewEvent", "INT_");
    } else {
        appManager().logAnalyticsEvent("INT_Shown", false, true);
    }
    EventBusManager::publishEvent(EvtType::OnInterstitialClosed);
}

// Interstitials by occasion.

void AdsManager::showInterstitial(const AdOccasion& occasion) const {
    if (!playerSeesAds() || !mediation().isInit()) return;
    if (occasion.isAdBreak) return mediation().showInterstitial();
    for (const OccasionEvent& event : occasionEvents) {
        // Each flag is tested by itself, so that the event logged belongs to the rule that passed.
        // If isFromBG and isFromGameOver are both set and only the game-over rule allows an ad,
        // INT_Shown_GE is sent.
        AdOccasion alone;
        alone.*event.flag = true;
        if (!(occasion.*event.flag) || !doShowIntersialForGame(alone)) continue;
        appManager().logAnalyticsEvent(event.name, true, false);
        return mediation().showInterstitial();
    }
}

bool AdsManager::doShowIntersialForGame(AdOccasion occasion) const {
    const DateTime now = clocks().now();
    setStoredDate(lastCheckKey, now);
    if (!playerSeesAds() || !isIntsLoaded() || !Utillites::isInternetAvailable()) return false;

    // Changes this call's own copy only; the caller's occasion keeps its flag.
    if (globals().blockInterstitialAds) occasion.isFromBG = false;
    AdHistory history = adHistory(now);
    // Replaces the time that a watched video also moves, so only real interstitials count towards
    // the gap here.
    history.lastInterstitial = globals().lastIntRestDT;
    return isInterstitialDue(occasion, intervalsRecord(), history, now);
}

void AdsManager::CheckFeatureConfig() {
    const std::optional<FeaturesConfig> record = intervalsRecord();
    logInfo("****************** Ad Interval Min Time : {} - Ad after install seconds : {}",
            secondsInTag(record, &FeaturesConfig::tag1, 60),
            secondsInTag(record, &FeaturesConfig::tag2, 120));
    logInfo("****************** Ad after background Seconds : {} - Ad break Interval : {}",
            secondsInTag(record, &FeaturesConfig::tag3, 180), secondsInTag(record, &FeaturesConfig::tag4, 0));
}

// Rewarded videos.

void AdsManager::showRewardBaseAd(Lifetime owner, StatusCallBackDelegate callBackMethod,
                                  std::string callLocation) {
    // An empty callback is stored empty and not wrapped, because the handlers below test the slot
    // to see whether an answer is owed. It is filled before showRV, so a report that comes during
    // that call finds it.
    statusCallBack =
        callBackMethod ? ownedBy(std::move(owner), std::move(callBackMethod)) : StatusCallBackDelegate();
    if (isRewardedVideoAvailable()) rvCallLocation = std::move(callLocation);
    if (!mediation().showRV()) answerVideo(Constants::Failure);
}

bool AdsManager::isRewardedVideoAvailable() const {
    return mediation().isRVLoaded();
}

void AdsManager::requestRewardBaseAd(const StatusCallBackDelegate& callBackMethod) const {
    callBackMethod(isRewardedVideoAvailable() ? Constants::Success : Constants::Failure);
}

void AdsManager::checkForRV() const {
    if (mediation().isInit()) onRewardedVideoLoaded();
}

void AdsManager::onRewardedVideoLoaded() const {
    if (isRewardedVideoAvailable()) EventBusManager::publishEvent(EvtType::VideoAdLoaded);
}

void AdsManager::onRewardedVideoExpired() const {
    EventBusManager::publishEvent(EvtType::VideoAdExpired);
}

// The callback stays in its slot, since the final answer is still owed after this one.
void AdsManager::onRewardedVideoShown() const {
    // A copy, since the caller may replace it meanwhile.
    if (const StatusCallBackDelegate owed = statusCallBack) owed(Constants::VideoPlayStarts);
}

void AdsManager::OnRewardedAdFailedToStart() {
    // Cleared before the answer goes out: a callback that asks for another video at once would
    // otherwise have its new location wiped.
    rvCallLocation.clear();
    globals().blockInterstitialAds = false;
    answerVideo(Constants::Failure);
}

void AdsManager::onRewardedVideoClosed(bool isReward) {
    rvCallLocation.clear();
    globals().blockInterstitialAds = false;
    EventBusManager::publishEvent(EvtType::OnRvClosed);
    // A reward is counted and dated only while a callback is waiting; an unrewarded close just
    // gets its answer.
    if (!isReward) {
        answerVideo(Constants::VideoClosedBeforePlay);
    } else if (statusCallBack) {
        setVariableOnRvFinished();
        // Backdating shortens the next wait: where the placement rule asks for 120 seconds, an ad
        // becomes due just over 60 seconds after the video.
        globals().lastIntShownDT = clocks().now().addSeconds(-videoAsInterstitialAge);
    }
}

void AdsManager::setVariableOnRvFinished() {
    Globals& state = globals();
    prefs().setInt(PrefKeys::levelSinceLastRV, 0);
    setStoredDate(PrefKeys::lastVideoDt, clocks().now());
    setStoredDate(PrefKeys::lastInterstitialDt, clocks().now());
    ++state.rv;
    ++state.userSession.rvShow;
    // The dates and counts are updated first, so the callback already sees this video included.
    answerVideo(Constants::Success);
    if (const auto& profile = state.userProfile) {
        reportAdCount(saturatingAdd(profile->rv, state.rv), "RVNewEvent", "RV_");
    }
}

void AdsManager::answerVideo(int status) {
    // The slot is emptied before the call, so each request gets one final answer at most, and a
    // new request made inside the callback is not erased afterwards.
    if (const StatusCallBackDelegate owed = std::exchange(statusCallBack, {})) guarded([&] { owed(status); });
}

// The banner.

void AdsManager::showBanner() {
    dispatcher().post(bannerRequests_, [this] { showBannerNow(); });
}

void AdsManager::showBannerNow() {
    logInfo("ZT: Showing Banner");
    if (!playerSeesAds() || !isBnrHidden || shownScene() == SceneName::Home) return;
    if (!mediation().showBanner()) retryBanner("showBanner");
    // Set even when the show was refused, because checkBanner retries only while the banner is
    // meant to be visible.
    isBnrHidden = false;
}

void AdsManager::checkBanner() {
    // Each refusal books another try, until a show succeeds or destroyBanner marks the banner
    // hidden.
    if (!isBnrHidden && !mediation().showBanner()) retryBanner("checkBanner");
}

void AdsManager::retryBanner(const char* key) {
    SchedulerManager::instance->addNewEvent(
        this, [this] { checkBanner(); }, bannerRetrySeconds, false, key);
}

void AdsManager::destroyBanner() {
    // Without this, a show posted earlier in the frame would run after the hide and bring the
    // banner back.
    bannerRequests_.cancelAll();
    if (mediation().isInit()) {
        logInfo("ZT: Hiding Banner");
        mediation().hideBanner();
    }
    isBnrHidden = true;
}

void AdsManager::onBannerShown() {
    ++globals().bnr;
    ++globals().userSession.bnrShow;
}

void AdsManager::onBannerClicked() {
    servicesSession().CancelActivePiece();
}

}  // namespace pellora
