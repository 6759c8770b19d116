/*
 * Plays a list of pictures by tweening a float index over it.
 */
#include "session/effects/FrameTween.h"

#include "engine/scene/Node.h"
#include "foundation/state/Globals.h"

namespace pellora {

Tween tweenFrames(Image& image, Frames frames, int from, int to, float seconds) {
    // The tween holds its own list, so the caller's may go, but it only refers to the image, which
    // must outlive it.
    return tween::value(
        image.node(), static_cast<float>(from), static_cast<float>(to), seconds,
        [&image, frames = std::move(frames)](float index) { image.sprite = frames.at(roundToInt(index)); });
}

Tween tweenFrames(Image& image, const Frames& frames, float seconds) {
    return tweenFrames(image, frames, 0, lastIndex(frames), seconds);
}

float framesToSeconds(float frames) {
    return globals().frameTime * frames;
}

}  // namespace pellora
