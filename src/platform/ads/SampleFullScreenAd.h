#pragma once

#include "engine/time/Sequence.h"
#include "platform/ads/Ads.h"
#include "platform/ads/SampleNetwork.h"

namespace pellora::platform {

/// A sample interstitial, which lasts 2 s, or a rewarded video, which lasts 5 s and pays unless it is closed
/// sooner.
class SampleFullScreenAd final : public FullScreenAd, public Owner {
public:
    enum class Kind { Interstitial, Rewarded };

    SampleFullScreenAd(SampleNetwork& network, Kind kind);

    void load(std::string unitId) override;
    bool isReady() const override { return ready_; }
    void show() override;

private:
    void finishLoading();
    Sequence play();

    SampleNetwork& network_;
    Kind kind_;
    AdInfo info_;
    bool ready_ = false;
    bool closeAsked_ = false;
};

}  // namespace pellora::platform
