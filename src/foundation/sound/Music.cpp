/*
 * Writes the background music as a table of bars, each a chord with a tune, and turns it into four
 * tracks. music() walks the table once with a running start time and passes it to one function per
 * track, which appends that bar's notes. The functions share nothing but the bar's chord and
 * start, so a part can change without moving the others.
 */
#include "foundation/sound/Music.h"

#include <array>

#include "foundation/sound/Instruments.h"

namespace pellora::score {

namespace {

constexpr float beatSeconds = 0.72f;
// Four beats of 0.72 s make 2.88 s, and the accompaniment below is laid out for exactly that
// length.
constexpr float barSeconds = 4 * beatSeconds;
// Marks a silent step in a tune. It is compared exactly, which works because the tunes use this
// very constant.
constexpr float rest = 0;

// The root goes to the bass alone; the pad and the marimba share the three tones.
struct Chord {
    float root;
    std::array<float, 3> tones;
};

// Voiced from the pentatonic scale alone, like every effect, so that no effect ever rubs against the music:
// where a chord would want its F or B, it takes a neighbour of the scale instead.
constexpr Chord cMajor{C3, {G3, C4, E4}};
constexpr Chord dSus{D3, {A3, D4, E4}};
// An E minor chord would hold a B; D4 stands in its place.
constexpr Chord eMinor{E2, {G3, D4, E4}};
constexpr Chord dNinth{D2, {A3, C4, E4}};
constexpr Chord gSus{G2, {G3, A3, D4}};
constexpr Chord aMinor{A2, {A3, C4, E4}};

struct Step {
    float pitch;
    float beats;
};

// The beats of a tune must add up to 4. Nothing checks this, and the next bar starts on time
// regardless, so a longer tune would run into it.
struct Bar {
    Chord chord;
    std::vector<Step> tune;
};

std::vector<Bar> bars() {
    return {
        {cMajor, {{E5, 1.5f}, {G5, 0.5f}, {E5, 1}, {D5, 1}}},
        {aMinor, {{C5, 1.5f}, {D5, 0.5f}, {E5, 2}}},
        {dNinth, {{A4, 1}, {C5, 1}, {D5, 1}, {C5, 1}}},
        {gSus, {{D5, 3}, {rest, 1}}},

        {cMajor, {{E5, 1.5f}, {G5, 0.5f}, {E5, 1}, {D5, 1}}},
        {eMinor, {{E5, 1.5f}, {G5, 0.5f}, {D5, 2}}},
        {dNinth, {{A4, 1}, {C5, 1}, {A5, 1.5f}, {G5, 0.5f}}},
        {gSus, {{G5, 3}, {E5, 0.5f}, {G5, 0.5f}}},

        {aMinor, {{A5, 2}, {G5, 1}, {E5, 1}}},
        {dNinth, {{C6, 1.5f}, {A5, 0.5f}, {G5, 1}, {A5, 1}}},
        {cMajor, {{G5, 2}, {E5, 1}, {C5, 1}}},
        {gSus, {{D5, 3}, {rest, 1}}},

        {dNinth, {{C5, 1.5f}, {D5, 0.5f}, {C5, 1}, {A4, 1}}},
        {eMinor, {{G4, 1.5f}, {A4, 0.5f}, {E5, 2}}},
        {dSus, {{D5, 1}, {E5, 1}, {A4, 1}, {C5, 1}}},
        {gSus, {{D5, 2}, {rest, 2}}},
    };
}

/// Each chord rings on under the swell of the next.
void holdChord(Track& track, const Chord& chord, float start) {
    // The extra length is the instrument's own attack: with 0.7 s a tone lasts 3.58 s and overlaps
    // the next bar by just the time its chord needs to swell in.
    for (const float tone : chord.tones) {
        track.notes.push_back({start, barSeconds + track.instrument.attack, tone, 0.13f});
    }
}

// The two notes fill the bar, 2.5 and 1.5 beats, with the softer one entering 1.8 s in.
void playBass(Track& track, const Chord& chord, float start) {
    track.notes.push_back({start, 2.5f * beatSeconds, chord.root, 0.42f});
    track.notes.push_back({start + 2.5f * beatSeconds, 1.5f * beatSeconds, chord.root, 0.24f});
}

/// Up and down the chord in eighths, leaning on the beats.
void rockChord(Track& track, const Chord& chord, float start) {
    // Indices into the chord's tones, so no entry may exceed 2. For cMajor they give G3, C4, E4,
    // C4, G3, E4, C4, E4.
    constexpr std::array<std::size_t, 8> order{0, 1, 2, 1, 0, 2, 1, 2};
    for (std::size_t i = 0; i < order.size(); ++i) {
        const float time = start + static_cast<float>(i) * beatSeconds / 2;
        // Eighths are 0.36 s apart but last 0.72 s, so each rings into the next. Even indices fall
        // on the beats and are louder.
        track.notes.push_back({time, beatSeconds, chord.tones[order[i]], i % 2 == 0 ? 0.26f : 0.17f});
    }
}

void playTune(Track& track, const std::vector<Step>& tune, float start) {
    constexpr float ringSeconds = 1.4f;
    constexpr float echoSeconds = 0.75f * beatSeconds;
    for (const Step& step : tune) {
        if (step.pitch != rest) {
            // Every note rings for the same 1.4 s whatever its beats, which only set when the next
            // one starts. The faint repeat follows 0.54 s later.
            track.notes.push_back({start, ringSeconds, step.pitch, 0.6f});
            track.notes.push_back({start + echoSeconds, ringSeconds, step.pitch, 0.1f});
        }
        // This runs for rests too, so that a silent step still takes up its time.
        start += step.beats * beatSeconds;
    }
}

}  // namespace

Recipe music() {
    Track chords{pad(0.7f, 1), {}};
    Track bassLine{bass(), {}};
    Track rocking{marimba(), {}};
    Track tune{kalimba(), {}};
    float start = 0;
    for (const Bar& bar : bars()) {
        holdChord(chords, bar.chord, start);
        playBass(bassLine, bar.chord, start);
        rockChord(rocking, bar.chord, start);
        playTune(tune, bar.tune, start);
        start += barSeconds;
    }
    // After sixteen bars `start` is 46.08 s, the loop's length. The last chord's tones run to
    // 46.78 s, beyond that point.
    return {.tracks = {chords, bassLine, rocking, tune}, .peak = 0.105f, .room = 0.35f, .loopSeconds = start};
}

}  // namespace pellora::score
