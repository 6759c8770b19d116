#pragma once

#include <vector>

#include "engine/gfx/Image.h"
#include "engine/time/Sequence.h"

namespace pellora {

/// Steps images through lists of sprites. It outlives its scene.
class SpriteAnimatorManager : public Component {
public:
    static inline Handle<SpriteAnimatorManager> instance;

    /// Spreads the sprites over `duration` and ends on the last. If the image is destroyed meanwhile, the
    /// animation ends without `onComplete`.
    static void AnimateImage(Handle<Image> image, std::vector<Sprite> sprites, float duration,
                             Lifetime owner = {}, Action onComplete = {});
    /// Animates the image on the manager's own node.
    void AnimateImageLoop(std::vector<Sprite> sprites, float frameDuration, bool loop);

private:
    void onCreate() override;
};

}  // namespace pellora
