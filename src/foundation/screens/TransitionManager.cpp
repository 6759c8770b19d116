/*
 * Slides a node between an off-screen x and local x 0, reading the pair of positions that
 * setPosForDevice stored when each move starts.
 */
#include "foundation/screens/TransitionManager.h"

#include "engine/core/AppLocal.h"
#include "engine/scene/Node.h"
#include "engine/time/Tween.h"

namespace pellora {

namespace {
struct Positions {
    float offScreenXPos = 1200;
    float onScreenYPos = 0;
};
}  // namespace

void TransitionManager::pushIn(Node& screen, Lifetime owner, Action onComplete, bool skipAnimation,
                               bool skipNotchCalculation) {
    const Positions& positions = appLocal<Positions>();
    // A popOut still under way would go on pulling the screen out, so its tween ends before the
    // new position is set.
    tween::cancel(screen);
    screen.blocksPointer = true;
    screen.setLocalPosition(
        {skipAnimation ? 0 : positions.offScreenXPos, skipNotchCalculation ? 0 : positions.onScreenYPos});
    // Without the slide, onComplete runs before pushIn returns, so the caller must be ready for it
    // by then.
    if (skipAnimation) return onComplete();
    tween::moveLocalX(screen, 0, enteryTime)
        .ease({Ease::OutElastic, overShoot, period})
        .onComplete(std::move(owner), std::move(onComplete));
}

void TransitionManager::popOut(Node& screen) {
    tween::cancel(screen);
    screen.blocksPointer = false;
    tween::moveLocalX(screen, appLocal<Positions>().offScreenXPos, exitTime);
}

void TransitionManager::setPosForDevice(float yPosOnScreen, float xPosOffScreen) {
    appLocal<Positions>() = {xPosOffScreen, yPosOnScreen};
}

}  // namespace pellora
