/*
 * Shows a glow in two ways. `ShowGlowAnimation` plays pictures, waits and fades the glow alone,
 * while `ScaleUpAnim` grows the whole node and hands over to `FadeAnim`, which also fades the
 * stars and then restores scale and colours.
 */
#include "session/effects/GlowObjAnim.h"

#include "engine/scene/Node.h"

namespace pellora {

namespace {
constexpr float starsAlpha = 0.75f;
constexpr float starsFrames = 25;
constexpr float glowFrames = 20;
// Seconds.
constexpr float extraFade = 0.05f;
constexpr float fastFade = 0.1f;
constexpr float growthBeforeFade = 0.15f;
}  // namespace

float GlowObjAnim::fadeSeconds() const {
    return animTime + extraFade;
}

void GlowObjAnim::ShowGlowAnimation(float delay, bool onlyStars) {
    glowBase->color.a = onlyStars ? starsAlpha : 1;
    const auto fade = [this, onlyStars] { onlyStars ? FadeGlowFaster() : FadeGlow(); };
    tweenFrames(*glowBase, onlyStars ? onlyStarsAnimSprites : glowAnimSprites,
                framesToSeconds(onlyStars ? starsFrames : glowFrames))
        .onComplete(this, [this, delay, fade] { delayedCall(this, delay, fade); });
}

void GlowObjAnim::FadeGlow() const {
    tween::alpha(*glowBase, 0, fadeSeconds());
}

void GlowObjAnim::FadeGlowFaster() const {
    tween::alpha(*glowBase, 0, fastFade);
}

void GlowObjAnim::ScaleUpAnim(float delay) {
    tween::scale(node(), targetScale, animTime).delay(delay);
    // With `animTime` at 0.35 the fade runs from 0.15 to 0.55 seconds after `delay`, so growth has
    // ended at 0.35, before the scale is put back.
    delayedCall(this, delay + growthBeforeFade, [this] { FadeAnim(); });
}

void GlowObjAnim::FadeAnim() {
    for (const auto& star : stars) tween::alpha(*star, 0, fadeSeconds());
    // The fades all last equally long, so the glow's end serves for the stars too.
    tween::alpha(*glowBase, 0, fadeSeconds()).onComplete(this, [this] {
        node().scale = initialScale;
        glowBase->color = Color::white();
        for (const auto& star : stars) star->color = Color::white();
    });
}

}  // namespace pellora
