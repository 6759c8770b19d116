// A small synthesiser: a sound is written down as notes on instruments, and rendered to mono samples.
#pragma once

#include <vector>

namespace pellora {

inline constexpr int sampleRate = 44100;

/// One sine of an instrument's tone.
struct Partial {
    /// Its frequency over the note's.
    float ratio = 1;
    float gain = 1;
    /// How fast it dies away: by a factor of e every 1 / `decay` seconds. At 0 it holds.
    float decay = 0;
};

/// Hiss in a band around the note's frequency.
struct Noise {
    float gain = 0;
    float decay = 0;
    /// The share of samples that carry any: 1 is a smooth hiss, 0.02 a trickle of grains.
    float density = 1;
};

struct Instrument {
    std::vector<Partial> partials{};
    Noise noise{};
    /// Seconds over which a note fades in, and out before its end. Both are above 0, so no note clicks.
    float attack = 0.004f;
    float release = 0.05f;
};

struct Note {
    /// Seconds from the start of the sound.
    float start = 0;
    float seconds = 0;
    /// In semitones: 60 is middle C and 69 is 440 Hz.
    float pitch = 60;
    float gain = 1;
    /// Semitones by which it slides over its length.
    float glide = 0;
};

struct Track {
    Instrument instrument;
    std::vector<Note> notes;
};

struct Recipe {
    std::vector<Track> tracks;
    /// The finished sound is scaled so that its largest sample is this.
    float peak = 0.5f;
    /// How much reverberation is mixed in; any adds a second of tail.
    float room = 0;
    /// Above 0, the sound is a loop of this length: what rings past the end is heard at the start.
    float loopSeconds = 0;

    /// The length of the finished sound.
    float seconds() const;
};

/// Always gives the same samples for a recipe. Safe on any thread.
std::vector<float> synthesise(const Recipe& recipe);

}  // namespace pellora
