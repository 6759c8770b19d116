/*
 * Runs a banner as one endless sequence, started by create: load an ad, wait until it is wanted,
 * report its revenue, wait, load the next. The strip shows only while wanted_ and hasAd_ both
 * hold; show and hide change the first, load the second, and both apply it through setWanted.
 */
#include "platform/ads/SampleBanner.h"

#include "engine/scene/Camera.h"
#include "engine/scene/Scenes.h"
#include "platform/ads/SampleAdLayouts.h"

namespace pellora::platform {

namespace {
constexpr float height = 150;
constexpr float fixedWidth = 820;
constexpr float refreshSeconds = 30;
constexpr double revenue = 0.0002;
}  // namespace

void SampleBanner::create(std::string unitId, Options options) {
    if (strip_) return;
    info_ = {.unitId = std::move(unitId),
             .format = "BANNER",
             .networkName = SampleNetwork::name,
             .revenue = revenue};

    // Over the game, but under full-screen ads and the store's sheet.
    Node& canvas = scenes().createPersistent("banner").add<Canvas>(Canvas::system - 1).node();
    strip_ = canvas.addChild("strip")
                 .anchor(Anchor::Bottom)
                 .sized(options.adaptive ? Canvas::width() : fixedWidth, height)
                 .setActive(false);
    startSequence(this, keepLoading());
}

Rect SampleBanner::layout() const {
    return strip_ ? strip_->worldBounds() : Rect();
}

Sequence SampleBanner::keepLoading() {
    co_await nextFrame();
    for (;;) {
        load();
        if (hasAd_) {
            // Revenue counts once per ad, when it is first wanted. An ad loaded at 0 s and first
            // shown at 10 s pays at 10 s and is replaced at 40 s, or later if it is hidden then.
            co_await until([this] { return wanted_; });
            revenuePaid.raise(info_);
        }
        co_await realSeconds(refreshSeconds);
        // A failed load leaves nothing to keep, so it is retried after 30 s even while hidden.
        if (hasAd_) co_await until([this] { return wanted_; });
    }
}

void SampleBanner::load() {
    const auto error = network_.whyNoAd();
    network_.trace(info_.format, error.value_or("loaded"));
    hasAd_ = !error;
    setWanted(wanted_);
    if (error) {
        loadFailed.raise({info_.unitId, *error});
        return;
    }
    strip_->destroyChildren();
    layOutBanner(*strip_, network_.nextAdvert++, ownedBy(this, [this] { clicked.raise(info_); }));
    loaded.raise(info_);
}

void SampleBanner::setWanted(bool wanted) {
    wanted_ = wanted;
    // Before create there is no strip; wanted_ keeps the wish until the first load applies it.
    if (strip_) strip_->setActive(wanted_ && hasAd_);
}

}  // namespace pellora::platform
