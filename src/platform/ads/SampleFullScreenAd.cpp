/*
 * Takes a full-screen ad from loading to closing, with the outcomes of load and show raised from
 * dispatched calls. A successful load sets ready_, show uses it up, and play then runs the ad
 * frame by frame. The overlay handle in the shared network_ keeps two ads from being up together,
 * whichever object plays them.
 */
#include "platform/ads/SampleFullScreenAd.h"

#include <utility>

#include "engine/Engine.h"
#include "engine/time/Clocks.h"
#include "platform/ads/SampleAdLayouts.h"

namespace pellora::platform {

namespace {

struct Format {
    const char* name;
    double seconds;
    double revenue;
};

constexpr Format formatOf(SampleFullScreenAd::Kind kind) {
    return kind == SampleFullScreenAd::Kind::Rewarded ? Format{"REWARDED", 5, 0.01}
                                                      : Format{"INTER", 2, 0.005};
}

}  // namespace

SampleFullScreenAd::SampleFullScreenAd(SampleNetwork& network, Kind kind)
    : network_(network),
      kind_(kind),
      info_{.format = formatOf(kind).name,
            .networkName = SampleNetwork::name,
            .revenue = formatOf(kind).revenue} {}

void SampleFullScreenAd::load(std::string unitId) {
    info_.unitId = std::move(unitId);
    dispatcher().post(this, [this] { finishLoading(); });
}

void SampleFullScreenAd::finishLoading() {
    const auto error = network_.whyNoAd();
    network_.trace(info_.format, error.value_or("loaded"));
    ready_ = !error;
    if (error) {
        loadFailed.raise({info_.unitId, *error});
    } else {
        loaded.raise(info_);
    }
}

void SampleFullScreenAd::show() {
    // The ad is spent at once, so a second show before the dispatched call runs reports
    // FullscreenAdNotReady. It stays spent even if another overlay blocks it, and must be loaded
    // again.
    const bool wasReady = std::exchange(ready_, false);
    dispatcher().post(this, [this, wasReady] {
        if (wasReady && !network_.overlay) {
            startSequence(this, play());
        } else {
            displayFailed.raise(
                {info_.unitId, wasReady ? "FullscreenAdAlreadyShowing" : "FullscreenAdNotReady"});
        }
    });
}

Sequence SampleFullScreenAd::play() {
    const bool paysReward = kind_ == Kind::Rewarded;
    // The flag may still be set from an earlier rewarded ad that was closed early.
    closeAsked_ = false;
    Action closeEarly;
    if (paysReward) closeEarly = ownedBy(this, [this] { closeAsked_ = true; });

    network_.overlay = SystemOverlay::open("ad", closeEarly);
    const AdCountdown countdown =
        layOutFullScreenAd(network_.overlay->node(), network_.nextAdvert++, closeEarly);
    network_.trace(info_.format, "displayed");
    displayed.raise(info_);
    revenuePaid.raise(info_);

    // Only frames in the foreground count as watching.
    const double length = formatOf(kind_).seconds;
    double left = length;
    while (left > waitTolerance && !closeAsked_) {
        countdown.show(left, length);
        co_await nextFrame();
        if (!engine().paused()) left -= frameSeconds;
    }

    // The time left decides, not closeAsked_: closing a 5 s video with 1.5 s left pays nothing,
    // but a close asked for in the very last frame still pays.
    if (paysReward && left <= waitTolerance) rewardGranted.raise(info_);
    // The shared handle is emptied before closing and before hidden is raised, so a listener that
    // shows the next ad from there does not find this one in its way.
    std::exchange(network_.overlay, nullptr)->close();
    network_.trace(info_.format, "hidden");
    hidden.raise(info_);
}

}  // namespace pellora::platform
