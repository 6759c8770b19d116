// Runs the ad service: starts it, keeps one ad of each format loaded, and passes its reports on.
#pragma once

#include <string>

#include "engine/core/AppLocal.h"
#include "engine/core/Math.h"

namespace pellora {

namespace platform {
struct AdInfo;
}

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
    void showInterstitial(const std::string& placement) const;

    bool isRVLoaded() const;
    /// False when no video is ready.
    bool showRV();

private:
    void onAdMediationInitCallBack();
    void InitializeBannerAds();
    void InitializeInterstitial();
    void InitializeRewardedAds();
    void InitializeRevPaidEvents();

    void LoadInterstitial();
    void requestInterstitial();
    void OnInterstitialDismissedEvent(const platform::AdInfo& ad);

    void LoadRewardedAd();
    void requestRewardedVideo();
    void OnRewardedAdReceivedRewardEvent();
    void OnRewardedAdDismissedEvent();

    void OnAdRevenuePaidEvent(const platform::AdInfo& ad);

    bool isInitComplete = false;
    /// The video on screen has paid out.
    bool isReward = false;
};

}  // namespace pellora
