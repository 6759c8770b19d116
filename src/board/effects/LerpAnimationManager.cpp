/*
 * Lerps wait in a queue until the next pass, which shows each at its progress and removes the
 * finished and the cancelled. Callbacks can start or cancel lerps because both only add to queues.
 * A cancelled lerp stays where it was last shown.
 */
#include "board/effects/LerpAnimationManager.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/time/Clocks.h"

namespace pellora {

namespace {
constexpr float fullTurn = 360;

float progressOf(const LerpAnimation& animation) {
    const double elapsed = clocks().realTime() - animation.startTime;
    // This also catches a duration of 0 before the division.
    if (elapsed + waitTolerance >= animation.duration) return 1;
    return static_cast<float>(elapsed / animation.duration);
}

void show(const LerpAnimation& animation, float t) {
    if (animation.color && animation.targetImage) {
        animation.targetImage->color = mix(animation.color->start, animation.color->end, t);
    }
    Node* node = animation.targetTransform.get();
    if (!node) return;
    if (const auto& scale = animation.scale) node->scale = mix(scale->start, scale->end, t);
    if (const auto& turn = animation.rotation) {
        // From 350 to 10 the remainder is 20, so the turn ends at 370, not 10.
        node->rotation = turn->start + std::remainder(turn->end - turn->start, fullTurn) * t;
    }
    if (const auto& path = animation.position) node->setLocalPosition(mix(path->start, path->end, t));
}
}  // namespace

LerpAnimation LerpAnimationManager::StartLerp(LerpAnimation animation) {
    animation.id = ++lastId_;
    animation.startTime = clocks().realTime();
    animsToAdd.push_back(animation);
    return animation;
}

void LerpAnimationManager::onUpdate() {
    for (LerpAnimation& started : std::exchange(animsToAdd, {}))
        activeAnimations.push_back(std::move(started));

    // Running backwards, an erase shifts only entries that have been dealt with.
    for (auto at = activeAnimations.end(); at != activeAnimations.begin();) {
        --at;
        const bool cancelled = std::erase(animsToRemove, at->id) > 0;
        if (!cancelled) {
            const float t = progressOf(*at);
            show(*at, t);
            if (t < 1) continue;
        }
        // Taken out first, since the erase destroys the entry.
        const Action onComplete = std::move(at->onComplete);
        at = activeAnimations.erase(at);
        if (onComplete) guarded(onComplete);
    }
}

}  // namespace pellora
