#pragma once

#include "engine/time/Sequence.h"
#include "session/effects/FrameTween.h"

namespace pellora {

/// Steps the image on its own node through the pictures that it is given.
class UISpriteAnimator : public Component {
public:
    /// Without `loop` the last picture stays.
    void PlayUISpriteAnimation(Frames sprites, float frameDuration, bool loop);
    void StopUISpriteAnimation() { stopSequences(this); }

private:
    Sequence play(Frames sprites, float frameDuration, bool loop);
};

}  // namespace pellora
