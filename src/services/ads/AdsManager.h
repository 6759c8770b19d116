// When ads may be shown, and what follows from one. Features reach ads only through this.
#pragma once

#include <string>

#include "engine/core/AppLocal.h"
#include "foundation/records/AdRecords.h"
#include "foundation/state/Constants.h"

namespace pellora {

struct AdOccasion;

class AdsManager : public Owner {
public:
    static AdsManager& instance() { return appLocal<AdsManager>(); }

    // Interstitials. A placement is one of `AdPlacements`.

    /// True when the rules allowed one and it was asked for. `OnInterstitialClosed` follows its end.
    bool showInterstitial(const std::string& placement);
    /// Whether `showInterstitial` would show one now.
    bool doShowIntersialForGame(const std::string& placement) const;
    bool isIntsLoaded() const;

    // Interstitials by occasion, under rules of their own. The game itself names placements.

    /// An ad break is shown unchecked; of the other occasions, the first whose rule allows it.
    void showInterstitial(const AdOccasion& occasion) const;
    bool doShowIntersialForGame(AdOccasion occasion) const;
    /// Logs the configured intervals.
    static void CheckFeatureConfig();

    // Rewarded videos.

    /// Answers `Failure` inside the call when no video is ready. Otherwise `VideoPlayStarts` when it shows,
    /// and in the end `Success`, `VideoClosedBeforePlay` or `Failure`. A new request replaces an unanswered
    /// one.
    void showRewardBaseAd(Lifetime owner, StatusCallBackDelegate callBackMethod,
                          std::string callLocation = {});
    /// Where the running video was asked for; empty when its caller did not say, or none is running.
    const std::string& videoLocation() const { return rvCallLocation; }
    /// `VideoAdLoaded` is published when this turns true, and every 15 seconds while it is.
    bool isRewardedVideoAvailable() const;
    /// Answers inside the call whether a video is ready.
    void requestRewardBaseAd(const StatusCallBackDelegate& callBackMethod) const;
    /// These two tell the screens with a video button.
    void onRewardedVideoLoaded() const;
    void onRewardedVideoExpired() const;

    // The banner.

    /// Takes effect on the next frame, and never on the home panel or for an ad-free player.
    void showBanner();
    /// Only hides it. A `showBanner` of the same frame is called off.
    void destroyBanner();

private:
    friend class AdMediationManager;

    void onInterstitialShown();
    void onInterstitialClosed();

    void onRewardedVideoShown() const;
    void onRewardedVideoClosed(bool isReward);
    void OnRewardedAdFailedToStart();
    void setVariableOnRvFinished();
    void answerVideo(int status);
    void checkForRV() const;

    void showBannerNow();
    void checkBanner();
    void retryBanner(const char* key);
    void onBannerShown();
    void onBannerClicked();

    /// The answer owed for the running video.
    StatusCallBackDelegate statusCallBack;
    std::string rvCallLocation;
    bool isBnrHidden = true;
    Scope bannerRequests_;
};

}  // namespace pellora
