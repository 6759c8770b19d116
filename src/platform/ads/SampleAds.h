// An ad service that draws its own ads, marked as samples, and tells nobody anything.
#pragma once

#include "platform/ads/SampleBanner.h"
#include "platform/ads/SampleFullScreenAd.h"

namespace pellora::platform {

class SampleAds final : public Ads, public Owner {
public:
    std::string platformName() const override { return SampleNetwork::name; }

    void initialize(std::string sdkKey, Lifetime owner, Action then) override;
    bool isInitialized() const override { return network_.initialized; }

    BannerAd& banner() override { return banner_; }
    FullScreenAd& interstitial() override { return interstitial_; }
    FullScreenAd& rewarded() override { return rewarded_; }

    ConsentGeography consentGeography() const override;
    void setHasUserConsent(bool consent) override;
    void setDoNotSell(bool doNotSell) override;
    void showConsentDialog(Lifetime owner, OnOutcome then) override;

    /// The samples are silent; only the debugger shows this.
    void setMuted(bool muted) override { muted_ = muted; }
    void setVerboseLogging(bool verbose) override { network_.verbose = verbose; }
    void showDebugger() override;

private:
    void closeDialog();

    SampleNetwork network_;
    SampleBanner banner_{network_};
    SampleFullScreenAd interstitial_{network_, SampleFullScreenAd::Kind::Interstitial};
    SampleFullScreenAd rewarded_{network_, SampleFullScreenAd::Kind::Rewarded};
    bool muted_ = false;
};

}  // namespace pellora::platform
