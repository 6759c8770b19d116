#pragma once

#include "engine/scene/Component.h"
#include "engine/time/Tween.h"

namespace pellora {

/// A point of the unit ball seen from the front, so small jolts are commoner than large ones.
Vec2 randomJolt();

/// Jolts the camera about for a moment, then glides it back to where it rested.
class CameraShake : public Component {
public:
    /// Seconds, and how fast they run down.
    float shakeDuration = 0.5f;
    float decreaseFactor = 1;
    /// The furthest jolt, in world units.
    float shakeAmount = 0.7f;
    /// The glide back lasts this many frames.
    float lerpSpeed = 5;

    void TriggerShake() { currentShakeDuration = shakeDuration; }
    bool shaking() const { return currentShakeDuration > 0; }

private:
    void onEnable() override;
    void onUpdate() override;
    void onDisable() override;
    void glideBack();

    Vec2 originalPos{0, 0};
    float currentShakeDuration = 0;
    /// The glide back has ended; `originalPos` then follows the camera.
    bool isReturningToOriginal = true;
    Tween glide_;
};

}  // namespace pellora
