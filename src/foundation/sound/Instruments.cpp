/*
 * Builds the instruments as plain values, tonal ones from a few partials and the airy ones from
 * noise, along with two helpers that turn scale steps and lists of pitches into notes.
 */
#include "foundation/sound/Instruments.h"

#include <array>

namespace pellora::score {

// Splits the steps into whole octaves and a place in the scale: 7 steps are one octave and place
// 2, so 64 + 12 = 76, which is E5. Steps should not be negative, since a remainder such as -1
// makes at() throw.
float pentatonic(int steps) {
    constexpr std::array scale{C4, D4, E4, G4, A4};
    constexpr int perOctave = scale.size();
    const int octaves = steps / perOctave;
    return scale.at(steps % perOctave) + octave * static_cast<float>(octaves);
}

// A partial reads {frequency ratio, gain, decay}.

Instrument marimba() {
    return {.partials = {{1, 1, 11}, {4, 0.22f, 38}, {9.9f, 0.04f, 90}}, .attack = 0.003f};
}

Instrument kalimba() {
    return {.partials = {{1, 1, 4.5f}, {2, 0.18f, 8}, {3, 0.06f, 14}, {5.9f, 0.07f, 40}}, .release = 0.15f};
}

// The partial at 1.003 lies just beside the first, and the two beat slowly: at 440 Hz they are
// 1.32 Hz apart.
Instrument bell() {
    return {.partials = {{1, 1, 4}, {1.003f, 0.3f, 3}, {2, 0.2f, 6}, {4.01f, 0.06f, 12}}, .release = 0.2f};
}

Instrument anvil() {
    return {.partials = {{1, 1, 9}, {2.76f, 0.6f, 13}, {5.4f, 0.3f, 20}, {8.93f, 0.1f, 34}},
            .attack = 0.002f};
}

Instrument bubble() {
    return {.partials = {{1, 1, 22}, {2, 0.12f, 40}}, .release = 0.03f};
}

Instrument drum() {
    // The overtones carry it on small loudspeakers, which cannot play the lowest one.
    return {.partials = {{1, 1, 11}, {2, 0.45f, 18}, {3.1f, 0.2f, 30}}, .release = 0.08f};
}

// The two lowest partials have a decay of 0, so they hold for the note's whole length while the
// upper ones fade slowly.
Instrument pad(float attack, float release) {
    return {.partials = {{1, 1, 0}, {1.004f, 0.35f, 0}, {2, 0.22f, 0.3f}, {3, 0.07f, 0.6f}},
            .attack = attack,
            .release = release};
}

Instrument organ() {
    return {.partials = {{1, 1, 0}, {2, 0.6f, 0.3f}, {3, 0.5f, 0.5f}, {4, 0.3f, 0.8f}, {6, 0.15f, 1}},
            .attack = 0.03f,
            .release = 0.3f};
}

Instrument bass() {
    return {.partials = {{1, 1, 0.9f}, {2, 0.4f, 1.4f}, {3, 0.12f, 2.5f}}, .attack = 0.02f, .release = 0.3f};
}

Instrument sand(float decay) {
    return {.noise = {.gain = 1, .decay = decay, .density = 0.08f}, .attack = 0.015f, .release = 0.15f};
}

Instrument wind(float attack, float decay) {
    return {.noise = {.gain = 1, .decay = decay}, .attack = attack, .release = 0.2f};
}

// `first` is a copy that serves as the running note, so the caller's stays as it was. No pitches
// give no notes, and a gap of 0 starts them all together, as chord() needs.
std::vector<Note> run(const std::vector<float>& pitches, float gap, Note first) {
    std::vector<Note> notes;
    for (const float pitch : pitches) {
        first.pitch = pitch;
        notes.push_back(first);
        first.start += gap;
    }
    return notes;
}

}  // namespace pellora::score
