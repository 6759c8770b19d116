#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/time/Sequence.h"

namespace pellora {

/// Jolts its node about. `Shake` reaches the one that was made last.
class ShakeEffect : public Component {
public:
    static inline Handle<ShakeEffect> instance;

    /// How fast the duration runs down.
    float ShakeDecreaseFactor = 1;

    /// Replaces a running shake; the node comes to rest where it is now.
    static void Shake(float duration, float amount);

private:
    void onCreate() override { instance = this; }
    Sequence cShake(float duration, float amount);

    Vec2 _originalPos{0, 0};
};

}  // namespace pellora
