/*
 * Plays pictures in a sequence owned by the component, which is how a stop finds it.
 */
#include "session/effects/UISpriteAnimator.h"

#include "engine/scene/Node.h"

namespace pellora {

void UISpriteAnimator::PlayUISpriteAnimation(Frames sprites, float frameDuration, bool loop) {
    // An empty list must not get through: with `loop` set, `play` would spin without ever reaching
    // its wait.
    if (!sprites.empty()) startSequence(this, play(std::move(sprites), frameDuration, loop));
}

Sequence UISpriteAnimator::play(Frames sprites, float frameDuration, bool loop) {
    const Handle<Image> image = node().get<Image>();
    while (true) {
        for (const Sprite& sprite : sprites) {
            image->sprite = sprite;
            co_await gameSeconds(frameDuration);
        }
        if (!loop) break;
    }
}

}  // namespace pellora
