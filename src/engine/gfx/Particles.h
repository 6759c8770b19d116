#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/Graphic.h"

namespace pellora {

/// Each particle draws its own value between the two.
struct Spread {
    float min = 0;
    float max = 0;
};

/// How particles are born and how they age. Lengths are in node units, times in game seconds.
struct ParticleStyle {
    /// Empty: plain squares.
    Sprite sprite;
    Spread lifetime{0.6f, 1};
    Spread speed{0, 0};
    /// They leave within `spread` degrees centred on `direction`; 90 is up.
    float direction = 90;
    float spread = 360;
    Vec2 gravity{0, 0};
    /// How quickly they slow down, per second.
    float drag = 0;
    /// Degrees a second. Particles that spin also start at a random angle.
    Spread spin{0, 0};
    /// The width at birth, which has become `endScale` times that at death.
    Spread size{1, 1};
    float endScale = 1;
    /// Each takes one of these at random; white if there is none.
    std::vector<Color> palette;
    /// Multiply that colour, from birth to death.
    Color startColor = Color::white();
    Color endColor = Color::white().withAlpha(0);
};

/// Emits particles from anywhere in its node's rectangle. They live in the node's own space, so they move
/// with it, and they vanish when it is disabled.
class Particles : public Graphic {
public:
    Particles() = default;
    explicit Particles(ParticleStyle particleStyle) : style(std::move(particleStyle)) {}

    ParticleStyle style;
    /// Particles born each second.
    float rate = 0;
    /// On: the node is destroyed as soon as no particle is left and `rate` is zero.
    bool destroyWhenDone = false;

    /// Emits at once, with the emitting rectangle moved by `offset`.
    void burst(int count, Vec2 offset = {0, 0});
    void clear() { particles_.clear(); }
    int count() const { return static_cast<int>(particles_.size()); }

    void draw(Painter& painter) override;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float angle;
        float spin;
        float size;
        float lifetime;
        Color color;
        float age = 0;
    };

    void onUpdate() override;
    void onDisable() override { clear(); }
    Particle spawn(Vec2 offset) const;

    std::vector<Particle> particles_;
    /// The fraction of a particle that `rate` has left over.
    float owed_ = 0;
};

}  // namespace pellora
