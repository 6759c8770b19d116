// The instruments and note names that the effects and the music are written with. Only the notes of the
// pentatonic scale of C have names: C, D, E, G and A.
#pragma once

#include "engine/audio/Synth.h"

namespace pellora::score {

inline constexpr float octave = 12;

// clang-format off
inline constexpr float C2 = 36, D2 = 38, E2 = 40, G2 = 43, A2 = 45;
inline constexpr float C3 = 48, D3 = 50, E3 = 52, G3 = 55, A3 = 57;
inline constexpr float C4 = 60, D4 = 62, E4 = 64, G4 = 67, A4 = 69;
inline constexpr float C5 = 72, D5 = 74, E5 = 76, G5 = 79, A5 = 81;
inline constexpr float C6 = 84, D6 = 86, E6 = 88, G6 = 91, A6 = 93;
inline constexpr float C7 = 96, D7 = 98, E7 = 100, G7 = 103, C8 = 108;
// clang-format on

/// The note that many steps up the pentatonic scale from middle C; five steps make an octave.
float pentatonic(int steps);

/// Wooden and short.
Instrument marimba();
/// Round, with a glint at the start.
Instrument kalimba();
/// Glassy and long.
Instrument bell();
/// Struck metal, without a clear pitch.
Instrument anvil();
/// A pure blip, made for sliding.
Instrument bubble();
/// A low knock, made for sliding down.
Instrument drum();
/// A warm, held tone that swells in and fades out over these times.
Instrument pad(float attack, float release);
/// A held tone rich in overtones, so that a small loudspeaker still carries a low note.
Instrument organ();
Instrument bass();
/// Grains trickling, dying away at `decay`.
Instrument sand(float decay);
/// A smooth rush of air.
Instrument wind(float attack, float decay);

/// The pitches one after another, `gap` seconds apart, each otherwise like `first` and from its start on.
std::vector<Note> run(const std::vector<float>& pitches, float gap, Note first);

inline std::vector<Note> chord(const std::vector<float>& pitches, Note like) {
    return run(pitches, 0, like);
}

}  // namespace pellora::score
