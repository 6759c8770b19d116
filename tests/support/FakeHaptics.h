/*
 * Keeps the haptic patterns it is asked to play as text, in call order, and lets a test choose the
 * answer to the amplitude query or make it throw.
 */
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "platform/device/Haptics.h"

namespace pellora {

/// Writes down each pattern: "LightImpact", "constant 0.5 0.4 0.12" or "emphasis 0.3 0.6".
class FakeHaptics : public platform::Haptics {
public:
    bool hasAmplitudeControl() override {
        // Counted before the throw, so failed queries are included.
        ++queries;
        if (queryFails) throw std::runtime_error("No vibrator");
        return amplitudeControl;
    }
    void playPreset(platform::HapticPreset preset) override { played.emplace_back(presetName(preset)); }
    void playConstant(float amplitude, float frequency, float seconds) override {
        // The g format drops trailing zeros, so an amplitude of 1 is written as "1".
        played.push_back(fmt::format("constant {:g} {:g} {:g}", amplitude, frequency, seconds));
    }
    void playEmphasis(float amplitude, float frequency) override {
        played.push_back(fmt::format("emphasis {:g} {:g}", amplitude, frequency));
    }

    bool amplitudeControl = true;
    bool queryFails = false;
    int queries = 0;
    std::vector<std::string> played;
};

}  // namespace pellora
