// Runs the ad service: starts it, keeps one ad of each format loaded, and passes its reports on.
#pragma once

#include <string>

#include "engine/core/AppLocal.h"
#include "engine/core/Math.h"

namespace pellora {

namespace platform {
struct AdError;
struct AdInfo;
}  // namespace platform

/// Features ask `AdsManager` for ads, and come here only for the start, consent, mute and the debugger.
class AdMediationManager : public Owner {
public:
    static AdMediationManager& instance() { return appLocal<AdMediationManager>(); }

    void initAdMediation();
    /// True once the service has started and the three formats are set up.
    bool isInit() const { return isInitComplete; }

    /// These two do nothing until the service has started.
    void updateAdConsent() const;
    void setMuted(bool status) const;
    void showMediationDebugger() const;

    /// False while the service has not started.
    bool showBanner() const;
    void hideBanner() const;
    /// In screen pixels.
    Rect BannerSize() const;

    bool isInterstitialLoaded() const;
    bool checkIfINTAdExpired() const;
    void showInterstitial() const;
    /// Also reports the placement to attribution.
    void showInterstitial(const std::string& placement) const;

    bool isRVLoaded() const;
    /// False when no video is ready.
    bool showRV();

private:
    void onAdMediationInitCallBack();
    void InitializeAds();
    void InitializeBannerAds();
    void InitializeInterstitial();
    void InitializeRewardedAds();
    void InitializeRevPaidEvents();

    void OnBannerAdLoadedEvent(const platform::AdInfo& ad);
    void OnBannerAdClickedEvent(const platform::AdInfo& ad);

    void LoadInterstitial();
    void requestInterstitial();
    void OnInterstitialFailedEvent(const platform::AdError& error);
    void InterstitialFailedToDisplayEvent(const platform::AdError& error);
    void OnInterstitialDisplayedEvent(const platform::AdInfo& ad);
    void OnInterstitialDismissedEvent(const platform::AdInfo& ad);

    void LoadRewardedAd();
    void requestRewardedVideo();
    void OnRewardedAdLoadedEvent(const platform::AdInfo& ad);
    void OnRewardedAdFailedEvent(const platform::AdError& error);
    void OnRewardedAdFailedToDisplayEvent(const platform::AdError& error);
    void OnRewardedAdDisplayedEvent(const platform::AdInfo& ad);
    void OnRewardedAdReceivedRewardEvent(const platform::AdInfo& ad);
    void OnRewardedAdDismissedEvent(const platform::AdInfo& ad);

    void OnAdRevenuePaidEvent(const platform::AdInfo& ad);

    bool isInitComplete = false;
    /// The video on screen has paid out.
    bool isReward = false;
};

}  // namespace pellora
