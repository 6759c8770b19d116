/*
 * Connects the platform's ad service to the game: it starts the service, keeps an interstitial and
 * a rewarded video on hand, shows them when asked and reports what they earn. A callback at the
 * end of the service's own start creates the banner, attaches the handlers and asks for the first
 * ads. After that, events drive the work: a failed load is retried after a pause, an ad that
 * closes is followed by the next load, and a repeating check catches requests that were never
 * answered. Request times and the block on interstitials are shared through globals().
 */
#include "services/ads/AdMediationManager.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/time/Clocks.h"
#include "foundation/core/EventBusManager.h"
#include "foundation/core/SchedulerManager.h"
#include "foundation/profile/UserProfile.h"
#include "foundation/state/Globals.h"
#include "platform/Settings.h"
#include "platform/ads/Ads.h"
#include "platform/reporting/Analytics.h"
#include "platform/reporting/Attribution.h"
#include "platform/storage/Preferences.h"
#include "services/AppManager.h"
#include "services/ads/AdRules.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AttributionManager.h"
#include "services/profile/CurrentProfile.h"
#include "services/profile/PushNotificationsManager.h"

namespace pellora {

using platform::AdError;
using platform::AdInfo;
using platform::ads;

namespace {
// Seconds.
constexpr double retryAfterFailure = 4;
constexpr double reloadCheckInterval = 30;
// Looked at every 30 seconds, so a load that gets no answer is asked for again some 180 to 210
// seconds after the first request.
constexpr double unansweredLoadLimit = 180;
constexpr double videoCheckInterval = 15;
constexpr double revenueSaveDelay = 2;

constexpr const char* revenueCurrency = "USD";

void scheduleOnce(const char* key, double seconds, Action action) {
    SchedulerManager::instance->addNewEvent(appOwner(), std::move(action), seconds, false, key);
}

void scheduleRepeating(const char* key, double seconds, Action action) {
    SchedulerManager::instance->addNewEvent(appOwner(), std::move(action), seconds, true, key);
}

bool needsReload(const platform::FullScreenAd& ad, DateTime requested) {
    // Both must hold: a ready ad is left alone however old its request is, and a load asked for
    // 100 seconds ago is still given its time.
    return clocks().now() > requested.addSeconds(unansweredLoadLimit) && !ad.isReady();
}

void reportRevenue(const AdInfo& ad, const UserProfile& profile) {
    // Analytics hears of the revenue only once the backend is up; attribution is told in either
    // case.
    if (globals().isBackendInit) {
        platform::analytics().logEvent("ad_impression", {{"ad_platform", ads().platformName()},
                                                         {"ad_source", ad.networkName},
                                                         {"ad_unit_name", ad.unitId},
                                                         {"ad_format", ad.format},
                                                         {"value", ad.revenue},
                                                         {"currency", revenueCurrency}});
    }
    platform::attribution().logAdRevenue({.monetizationNetwork = ad.networkName,
                                          .mediationNetwork = ads().platformName(),
                                          .currency = revenueCurrency,
                                          .amount = ad.revenue,
                                          .params = {{"userId", profile.userId.str()},
                                                     {"country", profile.country.str()},
                                                     {"ad_unit", ad.unitId},
                                                     {"ad_type", ad.format},
                                                     {"placement", ad.placement}}});
}
}  // namespace

void AdMediationManager::initAdMediation() {
    // Start-up runs again after a change of account, and must not start the service twice.
    if (ads().isInitialized()) return;
    globals().INT_REQUEST_DT = clocks().now();
    ads().initialize(platform::settings().mediationSdkKey, this, [this] { onAdMediationInitCallBack(); });
}

void AdMediationManager::onAdMediationInitCallBack() {
    // Start-up may have run twice before the service answered.
    if (isInitComplete) return;

    // For a developer, isDeveloper also switches the game's own log on.
    ads().setVerboseLogging(appManager().isDeveloper());
    if (AttributionManager::instance) AttributionManager::instance->init();
    InitializeAds();
    InitializeRevPaidEvents();
    // Set only after the banner has been created, because showBanner takes it as leave to use the
    // banner.
    isInitComplete = true;

    // Where the service itself sees the GDPR apply, it asks for consent in its own way.
    if (ads().consentGeography() != platform::ConsentGeography::Gdpr && appManager().isEUCountry()) {
        updateAdConsent();
    }
}

void AdMediationManager::InitializeAds() {
    InitializeBannerAds();
    InitializeInterstitial();
    InitializeRewardedAds();
    scheduleRepeating("checkForRV", videoCheckInterval, [] { AdsManager::instance().checkForRV(); });
}

void AdMediationManager::updateAdConsent() const {
    if (!ads().isInitialized()) return;
    // Only a negative value is a refusal; zero counts as not refused.
    const bool refused = currentProfile().adConsent < 0;
    // Exactly one of the two settings is made, and their senses are opposite: a refusal turns "do
    // not sell" on, but turns "has consent" off.
    if (platform::prefs().hasKey(PushNotificationsManager::ccpaKey)) {
        ads().setDoNotSell(refused);
        logInfo("CCPA consent: do not sell = {}", truthText(refused));
    } else {
        ads().setHasUserConsent(!refused);
        logInfo("GDPR consent: has user consent = {}", truthText(!refused));
    }
}

void AdMediationManager::setMuted(bool status) const {
    // Before the service is initialized the request is dropped, not remembered.
    if (ads().isInitialized()) ads().setMuted(status);
}

void AdMediationManager::showMediationDebugger() const {
    ads().showDebugger();
}

// The banner.

void AdMediationManager::InitializeBannerAds() {
    platform::BannerAd& banner = ads().banner();
    banner.create(platform::settings().bannerUnitId, {.adaptive = globals().isAdaptivebanner});
    banner.loaded.add(this, &AdMediationManager::OnBannerAdLoadedEvent);
    banner.clicked.add(this, &AdMediationManager::OnBannerAdClickedEvent);
}

void AdMediationManager::OnBannerAdLoadedEvent(const AdInfo& /*ad*/) {
    EventBusManager::publishEvent(EvtType::OnBannerLoaded);
    // The ads manager hears of the banner on each load, not when showBanner is called.
    AdsManager::instance().onBannerShown();
}

void AdMediationManager::OnBannerAdClickedEvent(const AdInfo& /*ad*/) {
    AdsManager::instance().onBannerClicked();
}

bool AdMediationManager::showBanner() const {
    // False tells the caller that nothing was asked of the banner because the service is not ready
    // yet.
    if (isInitComplete) ads().banner().show();
    return isInitComplete;
}

void AdMediationManager::hideBanner() const {
    ads().banner().hide();
}

Rect AdMediationManager::BannerSize() const {
    return ads().banner().layout();
}

// Interstitials.

void AdMediationManager::InitializeInterstitial() {
    platform::FullScreenAd& ad = ads().interstitial();
    ad.loadFailed.add(this, &AdMediationManager::OnInterstitialFailedEvent);
    ad.displayFailed.add(this, &AdMediationManager::InterstitialFailedToDisplayEvent);
    ad.hidden.add(this, &AdMediationManager::OnInterstitialDismissedEvent);
    ad.displayed.add(this, &AdMediationManager::OnInterstitialDisplayedEvent);

    // Asked for after the handlers are attached, so that a quick failure still finds the one that
    // schedules the retry.
    LoadInterstitial();
    scheduleRepeating("requestInterstitial", reloadCheckInterval, [this] { requestInterstitial(); });
}

void AdMediationManager::LoadInterstitial() {
    ads().interstitial().load(platform::settings().interstitialUnitId);
    // Starts the wait over: requestInterstitial measures its 180 seconds from here.
    globals().INT_REQUEST_DT = clocks().now();
}

void AdMediationManager::requestInterstitial() {
    if (needsReload(ads().interstitial(), globals().INT_REQUEST_DT)) LoadInterstitial();
}

bool AdMediationManager::isInterstitialLoaded() const {
    return ads().interstitial().isReady();
}

bool AdMediationManager::checkIfINTAdExpired() const {
    // Without a loaded ad the answer is false, whatever the expiry time says.
    const bool expired = isInterstitialLoaded() && globals().INT_EXPIRE_DT < clocks().now();
    if (expired) logInfo("******** INT AD Has Been Expired *********");
    return expired;
}

void AdMediationManager::showInterstitial() const {
    if (!isInterstitialLoaded()) return logInfo("Interstitial is not ready to show");
    // Set before the ad is shown: if showing fails at once, the failure handler clears the block,
    // and setting it afterwards would leave it on with no ad on screen.
    globals().blockInterstitialAds = true;
    ads().interstitial().show();
}

// The placement goes into the name of the attribution event and is not handed to the ad itself.
// When no ad is ready, neither the ad nor the event goes out.
void AdMediationManager::showInterstitial(const std::string& placement) const {
    if (!ads().isInitialized() || !isInterstitialLoaded()) return;
    showInterstitial();
    appManager().sendAttributionEventWithBase("INT_" + placement);
}

void AdMediationManager::OnInterstitialFailedEvent(const AdError& /*error*/) {
    // The pause keeps a service that fails at once from being asked again and again without a
    // break.
    scheduleOnce("LoadInterstitial", retryAfterFailure, [this] { LoadInterstitial(); });
}

void AdMediationManager::InterstitialFailedToDisplayEvent(const AdError& /*error*/) {
    globals().blockInterstitialAds = false;
    // No pause here, unlike after a failed load: it was the showing that failed, so a new ad is
    // asked for at once.
    LoadInterstitial();
}

void AdMediationManager::OnInterstitialDisplayedEvent(const AdInfo& /*ad*/) {
    AdsManager::instance().onInterstitialShown();
}

void AdMediationManager::OnInterstitialDismissedEvent(const AdInfo& ad) {
    // The intervals count from the ad's end.
    AdsManager::instance().onInterstitialShown();
    AdsManager::instance().onInterstitialClosed();
    appManager().logAnalyticsEvents("INT", true);
    appManager().logAnalyticsEvents("INT_" + ad.placement, true);
    // The shown ad is used up, so the next one is fetched now to be ready in time.
    LoadInterstitial();
}

// Rewarded videos.

void AdMediationManager::InitializeRewardedAds() {
    platform::FullScreenAd& ad = ads().rewarded();
    ad.loaded.add(this, &AdMediationManager::OnRewardedAdLoadedEvent);
    ad.loadFailed.add(this, &AdMediationManager::OnRewardedAdFailedEvent);
    ad.displayFailed.add(this, &AdMediationManager::OnRewardedAdFailedToDisplayEvent);
    ad.displayed.add(this, &AdMediationManager::OnRewardedAdDisplayedEvent);
    ad.hidden.add(this, &AdMediationManager::OnRewardedAdDismissedEvent);
    ad.rewardGranted.add(this, &AdMediationManager::OnRewardedAdReceivedRewardEvent);

    LoadRewardedAd();
    scheduleRepeating("requestRewardedVideo", reloadCheckInterval, [this] { requestRewardedVideo(); });
}

void AdMediationManager::LoadRewardedAd() {
    // Each load starts unrewarded, so a reward from the last video cannot pass for one from the
    // next.
    isReward = false;
    ads().rewarded().load(platform::settings().rewardedVideoUnitId);
    globals().RV_REQUEST_DT = clocks().now();
}

void AdMediationManager::requestRewardedVideo() {
    // The same rule as for interstitials, but timed from this ad's own request, so that a load of
    // one kind does not put off the other.
    if (needsReload(ads().rewarded(), globals().RV_REQUEST_DT)) LoadRewardedAd();
}

bool AdMediationManager::isRVLoaded() const {
    return ads().rewarded().isReady();
}

bool AdMediationManager::showRV() {
    if (!isRVLoaded()) return false;
    isReward = false;
    globals().blockInterstitialAds = true;
    ads().rewarded().show();
    // Says that the video was asked to show, not that it did: a failure comes later, through
    // OnRewardedAdFailedToDisplayEvent.
    return true;
}

void AdMediationManager::OnRewardedAdLoadedEvent(const AdInfo& /*ad*/) {
    AdsManager::instance().onRewardedVideoLoaded();
}

void AdMediationManager::OnRewardedAdFailedEvent(const AdError& /*error*/) {
    scheduleOnce("LoadRewardedAd", retryAfterFailure, [this] { LoadRewardedAd(); });
}

void AdMediationManager::OnRewardedAdFailedToDisplayEvent(const AdError& /*error*/) {
    AdsManager::instance().OnRewardedAdFailedToStart();
    LoadRewardedAd();
}

void AdMediationManager::OnRewardedAdDisplayedEvent(const AdInfo& /*ad*/) {
    AdsManager::instance().onRewardedVideoShown();
}

void AdMediationManager::OnRewardedAdReceivedRewardEvent(const AdInfo& /*ad*/) {
    // Tells the dismissal that follows that the ads manager has had its answer, so it does not
    // report the same video as closed without a reward.
    isReward = true;
    AdsManager::instance().onRewardedVideoClosed(true);
    appManager().sendAttributionEventWithBase("Rv");
}

void AdMediationManager::OnRewardedAdDismissedEvent(const AdInfo& /*ad*/) {
    // Read before the load below, which clears the flag.
    if (!isReward) AdsManager::instance().onRewardedVideoClosed(false);
    LoadRewardedAd();
}

// Revenue.

void AdMediationManager::InitializeRevPaidEvents() {
    // One handler serves all three kinds of ad; the format in its argument tells them apart in the
    // reports.
    ads().interstitial().revenuePaid.add(this, &AdMediationManager::OnAdRevenuePaidEvent);
    ads().rewarded().revenuePaid.add(this, &AdMediationManager::OnAdRevenuePaidEvent);
    ads().banner().revenuePaid.add(this, &AdMediationManager::OnAdRevenuePaidEvent);
}

void AdMediationManager::OnAdRevenuePaidEvent(const AdInfo& ad) {
    // A reference, so the sum below changes the current profile itself and not a copy of it.
    UserProfile& profile = currentProfile();
    reportRevenue(ad, profile);
    profile.adRev = addAdRevenue(profile.adRev, ad.revenue);
    // One save for a burst of reports.
    scheduleOnce("updateUserProfile", revenueSaveDelay,
                 [] { appManager().updateUserProfile(globals().userProfile, false); });
}

}  // namespace pellora
