// The looks of the magic wand. Its onboarding demo uses the marker and the effects too.
#pragma once

#include "engine/gfx/Image.h"
#include "engine/scene/Node.h"
#include "engine/time/Tween.h"
#include "foundation/widgets/AnimatorHelperScript.h"

namespace pellora {

class Button;

/// Swings the wand; the helper's callback runs once, as it strikes.
inline constexpr const char* wandCastTrigger = "Start";

/// Crosshairs. Returns the ring inside them that is tinted with the colour aimed at; move its node's parent.
Graphic& buildWandMarker(Node& parent);
/// A wand, inactive, that strikes the centre of `parent`.
AnimatorHelperScript& buildWandAnimation(Node& parent);
/// The image for `playWandBurst`, inactive, on the centre of `parent`.
Image& buildWandBurst(Node& parent);
/// Activates the image and plays the burst's frames on it once, over 1.2 s.
Tween playWandBurst(Image& image);

struct WandParts {
    /// Holds the buttons and texts.
    Node& hammerUIParent;
    Button& UseButton;
    Button& CloseButton;
    Node& noValidTargetText;
    Node& hammerTarget;
    Graphic& hammerBGSprite;
    /// Holds the wand and the burst.
    Node& WandEffect;
    AnimatorHelperScript& wandAnimator;
    Image& explosionEffectImage;
};

/// `root` covers a canvas, and keeps the pointer from what lies behind it.
WandParts layOutWand(Node& root);

}  // namespace pellora
