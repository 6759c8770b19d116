/*
 * Swings a backing between scales 1.2 and 0.8, half a second each way, with the end of each pulse
 * starting the next. Enabling the node starts both the pulse and a timer that deactivates it after
 * 7 seconds; disabling it cancels both.
 */
#include "session/feedback/ScoreBgAnimation.h"

#include "engine/time/Tween.h"

namespace pellora {

namespace {
constexpr float shownSeconds = 7;
constexpr float halfPulseSeconds = 0.5f;
constexpr float largeScale = 1.2f;
constexpr float smallScale = 0.8f;
}  // namespace

void ScoreBgAnimation::onEnable() {
    delayedCall(this, shownSeconds, [this] { EndAnimation(); });
    StartAnimation();
}

void ScoreBgAnimation::onDisable() {
    tween::cancel(this);
    // The backing is held by a handle, as it may be gone before this component is disabled.
    if (imageTransform) tween::cancel(*imageTransform);
}

void ScoreBgAnimation::StartAnimation() {
    tween::scale(*imageTransform, largeScale, halfPulseSeconds).onComplete(this, [this] {
        tween::scale(*imageTransform, smallScale, halfPulseSeconds).onComplete(this, [this] {
            StartAnimation();
        });
    });
}

}  // namespace pellora
