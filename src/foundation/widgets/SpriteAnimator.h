#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/gfx/Image.h"

namespace pellora {

/// Runs an image through its sprites in five seconds. The last sprite is a closing picture: it shows only
/// when an animation that does not loop has ended.
class SpriteAnimator : public Component {
public:
    SpriteAnimator(Image& target, std::vector<Sprite> sprites, bool runOnEnable = false, bool loop = true)
        : targetImage(target),
          animationSprites(std::move(sprites)),
          runOnEnable(runOnEnable),
          loopAnimation(loop) {}

    /// Each frame, with the index of the sprite shown.
    Event<int> FrameCompleted;
    Event<> OnAnimationCompleted;

    void Animate();
    /// Shows the first sprite and cancels the node's tweens. The animation is not one of them, and goes on.
    void Reset();

private:
    void onEnable() override;
    void show(int index) const;

    Handle<Image> targetImage;
    std::vector<Sprite> animationSprites;
    bool runOnEnable;
    bool loopAnimation;
};

}  // namespace pellora
