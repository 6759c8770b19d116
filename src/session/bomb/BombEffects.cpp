/*
 * Builds the nodes that show a bomb, first the flying picture with its sparking fuse and then the
 * splash of fire, ring and debris. Both begin with addEffect, which puts a square node above the
 * board, and take their lengths as shares of the given size, so they keep their look on any board.
 * The bomb stays until its caller destroys it, while the splash destroys itself after
 * bombSplashSeconds.
 */
#include "session/bomb/BombEffects.h"

#include "engine/gfx/Image.h"
#include "engine/gfx/Particles.h"
#include "engine/kit/Style.h"
#include "engine/time/Animator.h"
#include "engine/time/Tween.h"

namespace pellora {

namespace {
/// Over the board and a dragged piece.
constexpr int bombSortOrder = 20;
constexpr Color emberColor = Color::hex(0xFF8A24);

constexpr float growSeconds = 0.2f;
constexpr float swayDegrees = 14;
constexpr float swaySeconds = 0.2f;
/// The end of the fuse in the picture, as a share of its size from the centre.
constexpr Vec2 fuseTip{0.38f, 0.4f};
constexpr float fuseSparksPerSecond = 40;

constexpr const char* splashState = "BombSplash";
constexpr float spreadSeconds = 0.3f;
// The fire begins to fade while both layers are still spreading.
constexpr float fireFadeStart = 0.12f;
constexpr float fireFadeSeconds = 0.3f;
// Not zero, so the splash is visible from its first frame. At half of the eased spread, the scale
// is 0.575.
constexpr float startScale = 0.15f;
constexpr int debrisCount = 60;

ParticleStyle fuseSparks(float bombSize) {
    ParticleStyle style;
    style.sprite = Sprite::art("board/spark");
    style.lifetime = {0.15f, 0.35f};
    style.speed = {0.5f * bombSize, 1.6f * bombSize};
    style.size = {0.2f * bombSize, 0.4f * bombSize};
    style.endScale = 0.3f;
    style.palette = {kit::colors::gold, emberColor, Color::white()};
    return style;
}

ParticleStyle debris(float splashSize) {
    ParticleStyle style;
    // No piece of debris outlives bombSplashSeconds, so none is cut off when the splash node is
    // destroyed.
    style.lifetime = {0.35f, bombSplashSeconds};
    style.speed = {0.6f * splashSize, 2.2f * splashSize};
    style.drag = 3;
    style.gravity = {0, -splashSize};
    style.size = {0.015f * splashSize, 0.035f * splashSize};
    style.palette = {kit::colors::gold, emberColor, Color::white()};
    return style;
}

Node& addEffect(Node& world, std::string name, Vec2 position, float size) {
    Node& effect = world.addChild(std::move(name)).sized(size, size);
    effect.sortOrder = bombSortOrder;
    effect.setWorldPosition(position);
    return effect;
}

// Stretched over the effect, so the effect's size sets the layer's. The layer's node is returned
// so that it can be scaled and faded apart from the others.
Node& addLayer(Node& effect, const char* art) {
    return effect.addChild(art).stretch().add<Image>(Sprite::art(art)).node();
}
}  // namespace

Node& showBomb(Node& world, Vec2 position, float size) {
    Node& bomb = addEffect(world, "bombImage", position, size);
    addLayer(bomb, "session/bomb");
    // For a bomb of size 100, the sparks start 38 to the right of the centre and 40 above it. As a
    // child of the bomb, the fuse follows its flight and sway.
    Node& fuse = bomb.addChild("fuse").at(fuseTip.x * size, fuseTip.y * size);
    fuse.add<Particles>(fuseSparks(size)).rate = fuseSparksPerSecond;

    bomb.scale = Vec2(0);
    tween::scale(bomb, 1, growSeconds);
    // Starts at one end of the swing, so that the tween goes back and forth between -14 and 14
    // degrees and not from upright to one side.
    bomb.rotation = -swayDegrees;
    tween::rotate(bomb, swayDegrees, swaySeconds).ease(Ease::InOutSine).pingPong();
    return bomb;
}

void showBombSplash(Node& world, Vec2 position, float size) {
    Node& splash = addEffect(world, "bombSplash", position, size);
    Node& fire = addLayer(splash, "session/bomb-fire");
    Node& ring = addLayer(splash, "session/bomb-ring");
    splash.addChild("debris").add<Particles>(debris(size)).burst(debrisCount);

    // The tracks hold references to the fire and the ring. Both are children of the node that owns
    // the animator, so they last as long as it does.
    auto& animator = splash.add<Animator>();
    animator.define(splashState)
        .track(0, spreadSeconds, Ease::OutQuart,
               [&fire, &ring](float t) { fire.scale = ring.scale = Vec2(mix(startScale, 1.0f, t)); })
        .track(fireFadeStart, fireFadeSeconds, Ease::OutQuad, [&fire](float t) { fire.alpha = 1 - t; })
        .track(0, bombSplashSeconds, Ease::InQuad, [&ring](float t) { ring.alpha = 1 - t; });
    animator.play(splashState);
    // Timed apart from the animator, which stands still while the panel is hidden.
    delayedCall(splash, bombSplashSeconds, [&splash] { splash.destroy(); });
}

}  // namespace pellora
