/*
 * Simulates and draws small short-lived pictures. `burst` and the steady `rate` both go through
 * `spawn`, which rolls a particle's values once, at birth. `onUpdate` then ages and moves the
 * particles, drops the expired ones and adds those that are due. `draw` derives size and colour
 * from a particle's age without changing it, so changes to `endScale` and the two fade colours
 * show at once on living particles.
 */
#include "engine/gfx/Particles.h"

#include "engine/core/Random.h"
#include "engine/gfx/Painter.h"
#include "engine/scene/Node.h"
#include "engine/time/Clocks.h"

namespace pellora {

namespace {
float pick(Spread spread) {
    return decorRng().range(spread.min, spread.max);
}

float pickAround(float middle, float width) {
    return pick({middle - width / 2, middle + width / 2});
}
}  // namespace

void Particles::burst(int count, Vec2 offset) {
    for (int i = 0; i < count; ++i) particles_.push_back(spawn(offset));
}

Particles::Particle Particles::spawn(Vec2 offset) const {
    const Vec2 area = node().size();
    // The x axis of a turned frame is a unit vector along the chosen angle, so the speed scales it
    // directly.
    const Vec2 heading = Transform::from({0, 0}, {1, 1}, pickAround(style.direction, style.spread)).xAxis;
    const float spin = pick(style.spin);
    const int colors = static_cast<int>(style.palette.size());
    return {
        .position = {pickAround(offset.x, area.x), pickAround(offset.y, area.y)},
        .velocity = heading * pick(style.speed),
        .angle = spin == 0 ? 0 : pick({0, 360}),
        .spin = spin,
        .size = pick(style.size),
        .lifetime = pick(style.lifetime),
        .color = colors == 0 ? Color::white() : style.palette[decorRng().range(0, colors)],
    };
}

void Particles::onUpdate() {
    const float seconds = clocks().deltaTime();
    // Exponential decay makes the slowing independent of the frame rate: with a drag of 1, two
    // half-second steps keep the same share as one whole second, about 0.37.
    const float keptSpeed = std::exp(-style.drag * seconds);
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity = particle.velocity * keptSpeed + style.gravity * seconds;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
    }
    // Goes before the births below, so a new particle is drawn at age zero at least once, even
    // with a lifetime of zero.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });

    // Carries the fraction over: a `rate` of 30 over 0.25 seconds owes 7.5, so seven are born and
    // 0.5 waits for the next frame.
    for (owed_ += std::max(rate, 0.0f) * seconds; owed_ >= 1; owed_ -= 1) burst(1);
    // An emitter without a `rate` needs its `burst` before the first update, or it is already done
    // here.
    if (destroyWhenDone && rate <= 0 && particles_.empty()) node().destroy();
}

void Particles::draw(Painter& painter) {
    const Vec2 shape{1, style.sprite ? style.sprite.size().y / style.sprite.size().x : 1};
    for (const Particle& particle : particles_) {
        const float life = particle.lifetime > 0 ? particle.age / particle.lifetime : 1;
        const Rect rect = Rect::centred({0, 0}, shape * particle.size * mix(1.0f, style.endScale, life));
        const Color tint = particle.color * mix(style.startColor, style.endColor, life) * color;
        Painter local = painter.within(Transform::from(particle.position, {1, 1}, particle.angle));
        if (style.sprite) {
            local.drawSprite(rect, style.sprite, tint);
        } else {
            local.fillRect(rect, tint);
        }
    }
}

}  // namespace pellora
