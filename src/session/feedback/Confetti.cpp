/*
 * Builds an inactive node with a cannon at either side and a rain of scraps along the top. All
 * three emitters share one particle style and differ in direction, spread, speed and lifetime.
 * Activating the node makes each cannon fire a single burst, while the rain goes on at a steady
 * rate.
 */
#include "session/feedback/Confetti.h"

#include "engine/gfx/Particles.h"
#include "engine/kit/Style.h"

namespace pellora {

namespace {
constexpr int scrapsPerCannon = 70;
constexpr float rainPerSecond = 22;
/// Degrees from straight up, towards the middle.
constexpr float cannonTilt = 24;
constexpr float cannonY = -380;
constexpr float rainHeadroom = 30;

ParticleStyle scraps(float direction, float spread, Spread speed, Spread lifetime) {
    using namespace kit::colors;
    ParticleStyle style;
    style.lifetime = lifetime;
    style.speed = speed;
    style.direction = direction;
    style.spread = spread;
    style.gravity = {0, -900};
    style.drag = 2.2f;
    style.spin = {-420, 420};
    style.size = {16, 30};
    style.endScale = 0.6f;
    style.palette = {gold, red, green, blue, pink, cyan, orange};
    style.endColor = Color::white().withAlpha(0.4f);
    return style;
}

class Cannon : public Particles {
public:
    // Straight up is 90 degrees: the left cannon passes -24 and fires at 66, the right one passes
    // 24 and fires at 114.
    explicit Cannon(float tilt) : Particles(scraps(90 + tilt, 44, {1200, 4000}, {2.5f, 4})) {}

private:
    // Firing on enable, not on creation, is what lets the same node be used again.
    void onEnable() override { burst(scrapsPerCannon); }
};
}  // namespace

Node& buildConfetti(Node& canvas) {
    Node& confetti = canvas.addChild("confetti").stretch().setActive(false);
    confetti.addChild("left").anchor(Anchor::Left).at(0, cannonY).add<Cannon>(-cannonTilt);
    confetti.addChild("right").anchor(Anchor::Right).at(0, cannonY).add<Cannon>(cannonTilt);
    Node& sky = confetti.addChild("rain").anchor(Anchor::Top).stretchX().at(0, rainHeadroom);
    sky.add<Particles>(scraps(-90, 150, {100, 500}, {4.5f, 5.5f})).rate = rainPerSecond;
    return confetti;
}

}  // namespace pellora
