#include "engine/audio/Synth.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "engine/core/Random.h"

namespace pellora {

namespace {

using Samples = std::vector<float>;

constexpr double turn = 2 * std::numbers::pi;
constexpr float roomTailSeconds = 1;
/// Partials above this are left out: they would fold back as false tones.
constexpr double highestHertz = 18000;

size_t samplesIn(double seconds) {
    return static_cast<size_t>(std::lround(seconds * sampleRate));
}

double semitoneRatio(double semitones) {
    return std::exp2(semitones / 12);
}

double hertzOf(double pitch) {
    return 440 * semitoneRatio(pitch - 69);
}

/// The factor per sample that makes `total` over `count` samples.
double stepOf(double total, size_t count) {
    return std::pow(total, 1.0 / static_cast<double>(count));
}

double decayStep(float decay) {
    return std::exp(-static_cast<double>(decay) / sampleRate);
}

/// Seconds until the last note has ended and the room has fallen silent.
float ringingSeconds(const Recipe& recipe) {
    float end = 0;
    for (const Track& track : recipe.tracks) {
        for (const Note& note : track.notes) end = std::max(end, note.start + note.seconds);
    }
    return end + (recipe.room > 0 ? roomTailSeconds : 0);
}

void addPartial(Samples& out, const Partial& partial, const Note& note) {
    if (hertzOf(note.pitch + std::max(note.glide, 0.0f)) * partial.ratio > highestHertz) return;
    const double glide = stepOf(semitoneRatio(note.glide), out.size());
    const double fade = decayStep(partial.decay);
    double step = turn * hertzOf(note.pitch) * partial.ratio / sampleRate;
    double gain = partial.gain;
    double phase = 0;
    for (float& sample : out) {
        sample += static_cast<float>(gain) * std::sin(static_cast<float>(phase));
        phase += step;
        if (phase > turn) phase -= turn;
        step *= glide;
        gain *= fade;
    }
}

/// White noise through a state-variable band-pass filter.
void addNoise(Samples& out, const Noise& noise, const Note& note, Random& random) {
    constexpr double damping = 0.8;
    constexpr double highestStableTuning = 1;
    const double glide = stepOf(semitoneRatio(note.glide), out.size());
    const double fade = decayStep(noise.decay);
    double tuning = turn * hertzOf(note.pitch) / sampleRate;
    // A lower band or a sparser hiss carries less power; this keeps them about as loud as a sine.
    double gain = noise.gain / std::sqrt(tuning * noise.density);
    double low = 0;
    double band = 0;
    for (float& sample : out) {
        const double input = random.value() < noise.density ? random.range(-1.0f, 1.0f) : 0.0f;
        const double stable = std::min(tuning, highestStableTuning);
        low += stable * band;
        band += stable * (input - low - damping * band);
        sample += static_cast<float>(gain * band);
        tuning *= glide;
        gain *= fade;
    }
}

/// Raises the samples from silence, in the order in which the iterators give them.
template <class Iterator>
void fadeFromSilence(Iterator sample, Iterator end, float seconds) {
    const size_t count = samplesIn(seconds);
    for (size_t i = 0; i < count && sample != end; ++i, ++sample) {
        const float t = static_cast<float>(i) / static_cast<float>(count);
        *sample *= t * t * (3 - 2 * t);
    }
}

void addNote(Samples& out, const Instrument& instrument, const Note& note, Random& random) {
    const size_t first = std::min(samplesIn(note.start), out.size());
    Samples tone(std::min(samplesIn(note.seconds), out.size() - first));
    if (tone.empty()) return;
    for (const Partial& partial : instrument.partials) addPartial(tone, partial, note);
    if (instrument.noise.gain > 0) addNoise(tone, instrument.noise, note, random);
    fadeFromSilence(tone.begin(), tone.end(), instrument.attack);
    fadeFromSilence(tone.rbegin(), tone.rend(), instrument.release);
    for (size_t i = 0; i < tone.size(); ++i) out[first + i] += note.gain * tone[i];
}

/// Adds the echoes of `dry` that come round every `delay` samples, each duller than the last.
void addEchoes(Samples& wet, const Samples& dry, size_t delay) {
    constexpr double feedback = 0.8;
    constexpr double brightness = 0.55;
    std::vector<double> line(delay);
    double dulled = 0;
    for (size_t i = 0; i < dry.size(); ++i) {
        double& slot = line[i % delay];
        wet[i] += static_cast<float>(slot);
        dulled += brightness * (slot - dulled);
        slot = dry[i] + feedback * dulled;
    }
}

/// An all-pass filter: it smears single echoes without colouring them.
void diffuse(Samples& samples, size_t delay) {
    constexpr double feedback = 0.6;
    std::vector<double> line(delay);
    for (size_t i = 0; i < samples.size(); ++i) {
        double& slot = line[i % delay];
        const double stored = samples[i] + feedback * slot;
        samples[i] = static_cast<float>(slot - feedback * stored);
        slot = stored;
    }
}

void addRoom(Samples& samples, float amount) {
    // Primes, so that the echoes never fall together into a pitch.
    constexpr std::array<size_t, 6> echoDelays{1213, 1361, 1499, 1637, 1783, 1949};
    constexpr std::array<size_t, 3> diffusionDelays{563, 347, 113};
    Samples wet(samples.size());
    for (const size_t delay : echoDelays) addEchoes(wet, samples, delay);
    for (const size_t delay : diffusionDelays) diffuse(wet, delay);
    fadeFromSilence(wet.rbegin(), wet.rend(), roomTailSeconds / 2);
    const float share = amount / echoDelays.size();
    for (size_t i = 0; i < samples.size(); ++i) samples[i] += share * wet[i];
}

void foldIntoLoop(Samples& samples, size_t length) {
    for (size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

void scaleToPeak(Samples& samples, float peak) {
    float largest = 0;
    for (const float sample : samples) largest = std::max(largest, std::abs(sample));
    if (largest == 0) return;
    for (float& sample : samples) sample *= peak / largest;
}

/// Each recipe draws its own noise, the same at every rendering: two hisses that start together would
/// otherwise be one and the same, and add up to twice the peak.
std::uint64_t noiseSeedOf(const Recipe& recipe) {
    std::uint64_t seed = 0xcbf29ce484222325;
    const auto mix = [&seed](float value) {
        seed = (seed ^ std::bit_cast<std::uint32_t>(value)) * 0x100000001b3;
    };
    for (const Track& track : recipe.tracks) {
        mix(track.instrument.noise.decay);
        for (const Note& note : track.notes) {
            for (const float value : {note.start, note.seconds, note.pitch, note.gain, note.glide})
                mix(value);
        }
    }
    return seed;
}

}  // namespace

float Recipe::seconds() const {
    return loopSeconds > 0 ? loopSeconds : ringingSeconds(*this);
}

std::vector<float> synthesise(const Recipe& recipe) {
    Samples samples(samplesIn(ringingSeconds(recipe)));
    Random random(noiseSeedOf(recipe));
    for (const Track& track : recipe.tracks) {
        for (const Note& note : track.notes) addNote(samples, track.instrument, note, random);
    }
    if (recipe.room > 0) addRoom(samples, recipe.room);
    if (recipe.loopSeconds > 0) foldIntoLoop(samples, samplesIn(recipe.loopSeconds));
    scaleToPeak(samples, recipe.peak);
    return samples;
}

}  // namespace pellora
