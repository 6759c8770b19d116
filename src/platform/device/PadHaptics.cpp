#include "platform/device/PadHaptics.h"

#include <utility>

#include <SDL.h>
#include <nlohmann/json.hpp>

#include "engine/core/Math.h"
#include "platform/Platform.h"
#include "platform/storage/EventLog.h"

namespace pellora::platform {

namespace {

constexpr float emphasisSeconds = 0.04f;
constexpr int longestMilliseconds = 10'000;

struct Pattern {
    const char* name;
    float amplitude;
    float frequency;
    float seconds;
};

/// In the order of `HapticPreset`.
constexpr Pattern presets[] = {
    {"Selection", 0.3f, 0.9f, 0.03f},   {"Success", 0.6f, 0.6f, 0.18f},
    {"Warning", 0.7f, 0.4f, 0.24f},     {"Failure", 0.9f, 0.2f, 0.36f},
    {"LightImpact", 0.3f, 0.6f, 0.04f}, {"MediumImpact", 0.6f, 0.5f, 0.08f},
    {"HeavyImpact", 1.0f, 0.3f, 0.14f}, {"RigidImpact", 0.9f, 1.0f, 0.04f},
    {"SoftImpact", 0.4f, 0.1f, 0.14f},  {"None", 0, 0, 0},
};

const Pattern& patternOf(HapticPreset preset) {
    return presets[std::min(static_cast<size_t>(preset), static_cast<size_t>(HapticPreset::None))];
}

Uint16 motorSpeed(float strength) {
    return static_cast<Uint16>(roundToInt(clamp01(strength) * SDL_MAX_UINT16));
}

SDL_Joystick* firstPad() {
    if (SDL_NumJoysticks() <= 0) return nullptr;
    SDL_Joystick* opened = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(0));
    return opened ? opened : SDL_JoystickOpen(0);
}

}  // namespace

const char* presetName(HapticPreset preset) {
    return patternOf(preset).name;
}

PadHaptics::~PadHaptics() {
    if (padsStarted_ && SDL_WasInit(SDL_INIT_JOYSTICK)) SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

void PadHaptics::playPreset(HapticPreset preset) {
    if (preset == HapticPreset::None) return;
    const Pattern& pattern = patternOf(preset);
    eventLog().record("haptics", "preset", {{"preset", pattern.name}});
    rumble(pattern.amplitude, pattern.frequency, pattern.seconds);
}

void PadHaptics::playConstant(float amplitude, float frequency, float seconds) {
    eventLog().record("haptics", "constant",
                      {{"amplitude", amplitude}, {"frequency", frequency}, {"duration", seconds}});
    rumble(amplitude, frequency, seconds);
}

void PadHaptics::playEmphasis(float amplitude, float frequency) {
    eventLog().record("haptics", "emphasis", {{"amplitude", amplitude}, {"frequency", frequency}});
    rumble(amplitude, frequency, emphasisSeconds);
}

void PadHaptics::rumble(float amplitude, float frequency, float seconds) {
    // To SDL, a length of 0 means for ever.
    const int milliseconds = std::min(roundToInt(seconds * 1000), longestMilliseconds);
    if (options().scripted || milliseconds <= 0) return;
    // Looking for pads takes a moment, which the start of the game cannot spare.
    if (!std::exchange(padsStarted_, true)) SDL_InitSubSystem(SDL_INIT_JOYSTICK);
    if (SDL_Joystick* pad = firstPad()) {
        SDL_JoystickRumble(pad, motorSpeed(amplitude * (1 - frequency)), motorSpeed(amplitude * frequency),
                           milliseconds);
    }
}

}  // namespace pellora::platform
