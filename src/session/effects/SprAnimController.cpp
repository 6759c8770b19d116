/*
 * Plays star pictures once per call, with lengths given in frames of the game. The overloads all
 * end in `run`, two of them after a delay; `isAnimating` keeps the guarded ones from overlapping.
 */
#include "session/effects/SprAnimController.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"

namespace pellora {

namespace {
constexpr int firstRunFrames = 45;
}

void SprAnimController::onEnable() {
    // The flag is cleared as it is read, so later enabling plays nothing.
    if (std::exchange(playonEnable, false)) PlayAnim(firstRunFrames, true);
}

void SprAnimController::onDisable() {
    // Delayed calls belong to this component but the picture tween to the image's node, so both
    // are cancelled. The flag is cleared by hand because the completion that does it will not
    // come.
    tween::cancel(this);
    if (starImg) tween::cancel(starImg->node());
    isAnimating = false;
}

void SprAnimController::PlayAnim(int frameCounter, bool stayActive) {
    if (std::exchange(isAnimating, true)) return;
    run(framesToSeconds(static_cast<float>(frameCounter)), stayActive, true);
}

void SprAnimController::PlayAnim(float frameMultipler, float delay, bool stayActive) {
    if (!std::exchange(isAnimating, true)) runLater(delay, frameMultipler, stayActive, true);
}

void SprAnimController::PlayAnim(float delay, bool stayActive, float frameCounterMultiplayer) {
    runLater(delay, frameCounterMultiplayer, stayActive, false);
}

void SprAnimController::runLater(float delay, float framesPerPicture, bool stayActive, bool isGuarded) {
    // Ten pictures at 2 frames each last 20 frames of the game.
    const float seconds = framesToSeconds(framesPerPicture * static_cast<float>(starSpr.size()));
    delayedCall(this, delay, [=, this] { run(seconds, stayActive, isGuarded); });
}

void SprAnimController::run(float seconds, bool stayActive, bool isGuarded) {
    if (!starImg || starSpr.empty()) {
        logError("Some Thing went wrong on spr anim controller");
        isAnimating = false;
        return;
    }
    node().setActive(true);
    tweenFrames(*starImg, starSpr, seconds).onComplete(this, [=, this] {
        // An unguarded run leaves the flag alone, as a guarded one may still hold it.
        if (isGuarded) isAnimating = false;
        node().setActive(stayActive);
    });
}

void SprAnimController::StopAnim() {
    node().setActive(false);
    starImg->sprite = starSpr.at(0);
}

}  // namespace pellora
