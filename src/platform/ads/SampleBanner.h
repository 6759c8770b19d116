#pragma once

#include "engine/time/Sequence.h"
#include "platform/ads/Ads.h"
#include "platform/ads/SampleNetwork.h"

namespace pellora::platform {

/// A sample banner. It takes a new ad every half minute while it is wanted on the screen.
class SampleBanner final : public BannerAd, public Owner {
public:
    explicit SampleBanner(SampleNetwork& network) : network_(network) {}

    void create(std::string unitId, Options options) override;
    void show() override { setWanted(true); }
    void hide() override { setWanted(false); }
    Rect layout() const override;

private:
    Sequence keepLoading();
    void load();
    void setWanted(bool wanted);

    SampleNetwork& network_;
    AdInfo info_;
    /// Inactive until it holds an ad and is wanted.
    Handle<Node> strip_;
    bool hasAd_ = false;
    bool wanted_ = false;
};

}  // namespace pellora::platform
