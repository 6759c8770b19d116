// Pictures played one after another on an image.
#pragma once

#include <vector>

#include "engine/gfx/Image.h"
#include "engine/time/Tween.h"

namespace pellora {

/// Never empty where it is played.
using Frames = std::vector<Sprite>;

inline int lastIndex(const Frames& frames) {
    return static_cast<int>(frames.size()) - 1;
}

/// Runs an index from `from` to `to`, showing the nearest picture. The tween belongs to the image's node.
Tween tweenFrames(Image& image, Frames frames, int from, int to, float seconds);
/// From the first picture to the last.
Tween tweenFrames(Image& image, const Frames& frames, float seconds);

/// How long that many frames of the game last.
float framesToSeconds(float frames);

}  // namespace pellora
