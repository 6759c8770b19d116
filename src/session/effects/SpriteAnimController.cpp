/*
 * Steps through the pictures in a sequence that waits `frameTime` between them, with
 * `isAnimRunning` keeping a second one from starting.
 */
#include "session/effects/SpriteAnimController.h"

namespace pellora {

void SpriteAnimController::onStart() {
    if (!startOnEnable) return;
    runAnim();
    delayedCall(this, startUpDelay, [this] { runAnim(); });
}

void SpriteAnimController::runAnim() {
    if (isAnimRunning) return;
    isAnimRunning = true;
    co = startSequence(this, run());
}

Sequence SpriteAnimController::run() {
    const size_t count = sprites.size();
    for (size_t index = 0;; index = (index + 1) % count) {
        image->sprite = sprites.at(index);
        // With 8 pictures, this one shows number 4 while the first shows 0.
        if (image2) image2->sprite = sprites[(index + count / 2) % count];
        // Leaving before the wait makes a single run end as soon as its last picture is up.
        if (index + 1 == count && !repeatEnable) break;
        co_await gameSeconds(frameTime);
    }
    // Cleared before the callback, so that the callback can start a new run.
    isAnimRunning = false;
    // A copy, since the callback may replace itself.
    if (const Action onComplete = OnComplete) onComplete();
}

void SpriteAnimController::startAnim(Action onComplete, float delay) {
    OnComplete = std::move(onComplete);
    delayedCall(this, delay, [this] { runAnim(); });
}

void SpriteAnimController::stopAnim() {
    co.stop();
    image->sprite = sprites.at(defaultSpriteIndex);
    isAnimRunning = false;
}

}  // namespace pellora
