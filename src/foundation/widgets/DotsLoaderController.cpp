/*
 * Runs an endless pulse on each dot. startLoader sets every dot to the same look and gives it a
 * first pulse, after which startAnim and endAnim call each other as each pulse completes. Nothing
 * in that cycle ends it, so hiding or destroying the loader has to cancel the tweens.
 */
#include "foundation/widgets/DotsLoaderController.h"

#include "engine/time/Tween.h"

namespace pellora {

namespace {
constexpr float fadeSeconds = 0.7f;
constexpr float firstAlpha = 0.8f;
constexpr float dimAlpha = 0.2f;
constexpr Vec2 fullScale{1, 1};
}  // namespace

void DotsLoaderController::showLoader() {
    if (isScreenLoaderStarted) return;
    loader->setActive(true);
    isScreenLoaderStarted = true;
    startLoader();
}

void DotsLoaderController::hideLoader() {
    // The loader is switched off below even if it was never shown, which also hides one that began
    // active.
    if (isScreenLoaderStarted) stopDots();
    loader->setActive(false);
    isScreenLoaderStarted = false;
}

void DotsLoaderController::startLoader() {
    if (ScreenLoaderDots.empty()) return;
    const Color orgColor = ScreenLoaderDots.front()->color;
    float delay = 0;
    for (const Handle<Graphic>& dot : ScreenLoaderDots) {
        dot->node().scale = fullScale;
        dot->color = orgColor.withAlpha(firstAlpha);
        // Only this first pulse is delayed, by 0, 0.35, 0.7 seconds and so on with the default
        // step. Later ones have no delay, and the dots keep these distances.
        pulse(*dot, 1, startPos, delay, &DotsLoaderController::startAnim);
        delay += addDelay;
    }
}

void DotsLoaderController::startAnim(Graphic& dot) {
    pulse(dot, dimAlpha, startPos, 0, &DotsLoaderController::endAnim);
}

void DotsLoaderController::endAnim(Graphic& dot) {
    pulse(dot, 1, fullScale, 0, &DotsLoaderController::startAnim);
}

void DotsLoaderController::pulse(Graphic& dot, float alpha, Vec2 scale, float delay,
                                 void (DotsLoaderController::*next)(Graphic&)) {
    tween::cancel(dot.node());
    tween::alpha(dot, alpha, fadeSeconds).delay(delay);
    // The next pulse hangs on the scale tween, so `time` sets the rhythm and not the length of the
    // fade.
    tween::scale(dot.node(), scale, time).delay(delay).onComplete(this, [this, &dot, next] {
        (this->*next)(dot);
    });
}

void DotsLoaderController::stopDots() const {
    for (const Handle<Graphic>& dot : ScreenLoaderDots) {
        // A dot may be gone already, as this also runs on destruction.
        if (dot) tween::cancel(dot->node());
    }
}

}  // namespace pellora
