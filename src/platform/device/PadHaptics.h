// Haptics on a desktop: a line in the event log, and the rumble of a game pad if one is plugged in.
#pragma once

#include "platform/device/Haptics.h"

namespace pellora::platform {

class PadHaptics : public Haptics {
public:
    ~PadHaptics() override;

    bool hasAmplitudeControl() override { return true; }
    void playPreset(HapticPreset preset) override;
    void playConstant(float amplitude, float frequency, float seconds) override;
    void playEmphasis(float amplitude, float frequency) override;

private:
    void rumble(float amplitude, float frequency, float seconds);

    bool padsStarted_ = false;
};

}  // namespace pellora::platform
