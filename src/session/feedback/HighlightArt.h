// The pictures of the score and combo highlights, drawn frame by frame. All but the heart's are white, to be
// tinted.
#pragma once

#include "session/effects/FrameTween.h"

namespace pellora::highlightArt {

/// The index is the digit.
Frames digits();
/// "COMBO", letter after letter; it fades in the last frames.
Frames comboLabel();

/// A heart that grows, and one beat of it.
Frames heart();
Frames heartBeat();
/// These four lie in a bar: its filling, a glint that crosses it, rising bubbles and a bolt.
Frames barFill();
Frames barGlint();
Frames bubbles();
Frames bolt();
/// Bolts along the four sides of a box.
Frames boltFrame();
/// An outline of a bar that swells and ebbs.
Frames outlineGlow();

}  // namespace pellora::highlightArt
