/*
 * Each frame does one of three things: jolts the camera, glides it back or takes its position as
 * the new place of rest. That place stays fixed from the first jolt until the glide ends.
 */
#include "board/effects/CameraShake.h"

#include <utility>

#include "engine/core/Random.h"
#include "engine/scene/Camera.h"
#include "engine/time/Clocks.h"

namespace pellora {

Vec2 randomJolt() {
    for (;;) {
        const float x = decorRng().range(-1.0f, 1.0f);
        const float y = decorRng().range(-1.0f, 1.0f);
        const float z = decorRng().range(-1.0f, 1.0f);
        if (x * x + y * y + z * z <= 1) return {x, y};
    }
}

void CameraShake::onEnable() {
    originalPos = camera().position;
}

void CameraShake::onUpdate() {
    if (shaking()) {
        // A glide left running would pull against the jolts.
        glide_.cancel();
        isReturningToOriginal = false;
        camera().position = originalPos + randomJolt() * shakeAmount;
        currentShakeDuration -= static_cast<float>(frameSeconds) * decreaseFactor;
    } else if (isReturningToOriginal) {
        originalPos = camera().position;
    } else if (!glide_.running()) {
        glideBack();
    }
}

void CameraShake::glideBack() {
    const auto move = [this, from = camera().position](float t) {
        camera().position = mix(from, originalPos, t);
    };
    // At 60 frames a second, 5 frames make about 0.083 seconds.
    glide_ = tween::progress(this, clocks().deltaTime() * lerpSpeed, move).onComplete(this, [this] {
        isReturningToOriginal = true;
    });
}

void CameraShake::onDisable() {
    glide_.cancel();
    currentShakeDuration = 0;
    // A camera that was already at rest is not moved.
    if (!std::exchange(isReturningToOriginal, true)) camera().position = originalPos;
}

}  // namespace pellora
