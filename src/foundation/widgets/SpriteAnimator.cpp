/*
 * Tweens a number across the sprite indexes, showing the sprite nearest to it and raising
 * FrameCompleted, and finishes with the closing sprite and OnAnimationCompleted.
 */
#include "foundation/widgets/SpriteAnimator.h"

#include "engine/scene/Node.h"
#include "engine/time/Tween.h"

namespace pellora {

namespace {
constexpr float animationSeconds = 5;
}

void SpriteAnimator::onEnable() {
    if (runOnEnable) Animate();
}

void SpriteAnimator::Animate() {
    show(0);
    const int last = static_cast<int>(animationSprites.size()) - 1;
    const auto step = [this](float value) {
        const int index = roundToInt(value);
        show(index);
        FrameCompleted.raise(index);
    };
    // Enabling it again must not leave two animations on one image.
    tween::cancel(this);
    // Six sprites make last 5, so the tween runs from 0 to 4 and leaves 5 for the completion. With
    // one sprite or none, max holds the range at 0.
    tween::value(this, 0, static_cast<float>(std::max(last - 1, 0)), animationSeconds, step)
        .repeat(loopAnimation ? Tween::forever : 1)
        .onComplete(this, [this, last] {
            show(last);
            OnAnimationCompleted.raise();
        });
}

void SpriteAnimator::Reset() {
    show(0);
    tween::cancel(node());
}

void SpriteAnimator::show(int index) const {
    if (targetImage && !animationSprites.empty()) targetImage->sprite = animationSprites[index];
}

}  // namespace pellora
