#pragma once

#include "session/effects/FrameTween.h"

namespace pellora {

/// A glow with stars that grows, plays its pictures and fades.
class GlowObjAnim : public Component {
public:
    explicit GlowObjAnim(Image& glow) : glowBase(glow) {}

    std::vector<Handle<Image>> stars;
    Frames glowAnimSprites;
    Frames onlyStarsAnimSprites;
    Vec2 initialScale{0, 0};
    Vec2 targetScale{1, 1};
    float animTime = 0.35f;

    /// It fades `delay` seconds after the last picture.
    void ShowGlowAnimation(float delay, bool onlyStars);
    void FadeGlow() const;
    void FadeGlowFaster() const;
    /// Grows after `delay` seconds, and soon fades.
    void ScaleUpAnim(float delay);
    /// Fades the glow and the stars, then makes them ready for the next time.
    void FadeAnim();

private:
    float fadeSeconds() const;

    Handle<Image> glowBase;
};

}  // namespace pellora
