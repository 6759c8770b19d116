#pragma once

#include "engine/scene/Node.h"
#include "engine/time/Sequence.h"
#include "session/effects/FrameTween.h"

namespace pellora {

/// Steps an image through its pictures, once or for good.
class SpriteAnimController : public Component {
public:
    SpriteAnimController(Image& target, Frames pictures) : image(target), sprites(std::move(pictures)) {}

    /// Optional; it runs half a cycle apart.
    Handle<Image> image2;
    /// Seconds.
    float frameTime = 0.0166f;
    float startUpDelay = 3.5f;
    /// It runs in its first frame, and again after `startUpDelay`.
    bool startOnEnable = false;
    bool repeatEnable = false;
    /// What `stopAnim` leaves on show.
    int defaultSpriteIndex = 0;

    bool running() const { return isAnimRunning; }
    /// Does nothing during a run.
    void runAnim();
    /// `onComplete` is kept for later runs too, and so must not outlive what it refers to: see `ownedBy`.
    void startAnim(Action onComplete) { startAnim(std::move(onComplete), startUpDelay); }
    void startAnim(Action onComplete, float delay);
    void stopAnim();

private:
    void onStart() override;
    Sequence run();

    Handle<Image> image;
    Frames sprites;
    bool isAnimRunning = false;
    Action OnComplete;
    SequenceHandle co;
};

}  // namespace pellora
