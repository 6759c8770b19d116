/*
 * Fills in the particle style for one burst of sparkles and returns it by value, so a caller can
 * adjust its own copy.
 */
#include "session/feedback/Sparkles.h"

#include "engine/kit/Style.h"

namespace pellora {

ParticleStyle sparkleBurst() {
    ParticleStyle style;
    style.sprite = Sprite::art("board/spark");
    style.lifetime = {0.6f, 1.1f};
    style.speed = {500, 1400};
    style.drag = 3.5f;
    style.gravity = {0, -300};
    style.size = {34, 70};
    style.endScale = 0.3f;
    style.palette = {kit::colors::gold, kit::colors::text};
    style.endColor = Color::white().withAlpha(0.3f);
    return style;
}

}  // namespace pellora
