/*
 * Moves a node to a random offset from its saved position in each frame until the time is used up,
 * then puts it back.
 */
#include "session/effects/ShakeEffect.h"

#include "board/effects/CameraShake.h"
#include "engine/scene/Node.h"
#include "engine/time/Clocks.h"

namespace pellora {

void ShakeEffect::Shake(float duration, float amount) {
    ShakeEffect& effect = *instance;
    effect._originalPos = effect.node().localPosition();
    stopSequences(effect);
    startSequence(effect, effect.cShake(duration, amount));
}

Sequence ShakeEffect::cShake(float duration, float amount) {
    while (duration > 0) {
        node().setLocalPosition(_originalPos + randomJolt() * amount);
        // A factor of 2 halves the shake; it must be above zero for the loop to end.
        duration -= clocks().deltaTime() * ShakeDecreaseFactor;
        co_await nextFrame();
    }
    node().setLocalPosition(_originalPos);
}

}  // namespace pellora
