// The vibrator.
#pragma once

#include "engine/core/Port.h"

namespace pellora::platform {

enum class HapticPreset {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact,
    None,
};

/// The enumerator's name: "LightImpact".
const char* presetName(HapticPreset preset);

/// Amplitude and frequency run from 0 to 1; a higher frequency feels sharper.
class Haptics {
public:
    virtual ~Haptics() = default;

    virtual bool hasAmplitudeControl() = 0;

    virtual void playPreset(HapticPreset preset) = 0;
    virtual void playConstant(float amplitude, float frequency, float seconds) = 0;
    /// One short tap.
    virtual void playEmphasis(float amplitude, float frequency) = 0;
};

inline Haptics& haptics() {
    return port<Haptics>();
}

}  // namespace pellora::platform
