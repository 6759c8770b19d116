#include "foundation/sound/SoundClips.h"

#include <fmt/core.h>

#include "foundation/sound/Instruments.h"
#include "foundation/sound/Music.h"

// A note reads {start, seconds, pitch, gain, glide}, and a recipe {tracks, peak, room}. What is heard on
// every move is short, dry and quiet; the rarer a moment, the longer and fuller its sound.
//
// Each sound belongs to one of three bands of loudness, as played: K-weighted over its loudest 400 ms, at
// the volume that its moment passes. The bands sit well apart, and the quietest over the music:
//
//   ticks, on every move (click, pick, return, thud, countdown):             -26.5 to -28.5 LUFS
//   moments (clears, praise, bomb, wand, gems, confetti, a game's start):     -20.5 to -23.5 LUFS
//   events (level-up, gifts, revive, out of moves, game over, the ad break): -13.5 to -15 LUFS
//   the music, at its loudest:                                               under -34 LUFS
//
// Within a band they keep within 3 LU of each other, and the bands 3 LU apart at least; the ticks stay 6 LU
// over the music. The same holds through a phone's loudspeaker, which plays little under 300 Hz, so the low
// knocks carry overtones and a puff of noise above that, and a low note is held in a tone rich in overtones.
//
// A sound that is short is rendered with a higher peak to reach its band. Every peak stays under -1 dBFS, and
// so does the busiest moment (see `underTheEvents`) at the music's loudest.

namespace pellora {

namespace {

using namespace score;

constexpr int clearSteps = 10;

Track play(Instrument instrument, Note note) {
    return {std::move(instrument), {note}};
}

// Handling controls and pieces.

Recipe buttonClick() {
    return {{play(marimba(), {0, 0.09f, G5}), play(bubble(), {0, 0.06f, G4, 0.6f})}, 0.53f};
}

Recipe blockPick() {
    return {{play(bubble(), {0, 0.11f, G4, 1, octave}), play(sand(25), {0, 0.1f, C8, 0.15f})}, 0.45f};
}

Recipe blockPlaced() {
    return {{play(marimba(), {0, 0.2f, C5}), play(marimba(), {0, 0.2f, C4, 0.5f}),
             play(drum(), {0, 0.12f, G3, 0.4f, -5})},
            0.36f};
}

Recipe blockReturn() {
    return {{play(bubble(), {0, 0.12f, E5, 1, -9}), play(marimba(), {0.09f, 0.2f, E4, 0.6f})}, 0.34f};
}

/// A knock with a puff of sand thrown up.
Recipe sandThud() {
    return {{play(drum(), {0, 0.16f, E4, 0.5f, -5}), play(sand(6), {0.005f, 0.5f, G7, 0.5f, -7})}, 0.41f};
}

Recipe pop() {
    return {{play(bubble(), {0, 0.07f, C5, 1, 19})}, 0.35f};
}

Recipe metallic() {
    return {{play(anvil(), {0, 0.5f, A5})}, 0.63f, 0.15f};
}

// Clears and power-ups.

Recipe match() {
    return {{{kalimba(), run({C5, G5}, 0.07f, {.seconds = 0.6f})}}, 0.44f, 0.2f};
}

/// Three rising notes over the hiss of sand being swept away.
Recipe clearAt(int step) {
    const int low = 3 + step;
    return {{{kalimba(), run({pentatonic(low), pentatonic(low + 2)}, 0.07f, {.seconds = 0.6f})},
             play(bell(), {0.14f, 0.8f, pentatonic(low + 4), 0.7f}),
             play(marimba(), {0, 0.3f, pentatonic(low) - octave, 0.6f}),
             play(sand(4), {0, 0.6f, C7, 0.2f, octave})},
            0.33f,
            0.25f};
}

Recipe praise(const std::vector<float>& tune) {
    // It comes with a clear sound, and waits for that one's notes to pass.
    constexpr float start = 0.24f;
    return {{{bell(), run(tune, 0.085f, {.start = start, .seconds = 0.7f})},
             {pad(0.08f, 0.5f), chord({C4, G4, E5}, {.start = start, .seconds = 0.8f, .gain = 0.18f})}},
            0.4f,
            0.35f};
}

struct PraiseTune {
    std::vector<float> notes;
    /// Shorter and lower tunes sound softer, so each is played at its own volume.
    float volume;
};

std::vector<PraiseTune> praiseTunes() {
    return {{{G5, E6}, 0.99f},         {{C6, E6, G6}, 0.78f},
            {{G5, C6, E6, G6}, 0.71f}, {{E6, C6, G6, A6}, 0.73f},
            {{E6, G6}, 0.87f},         {{G5, G6, E6}, 0.94f},
            {{A5, E6, A6}, 0.76f},     {{C6, D6, E6, G6, C7}, 0.82f},
            {{G6, E6, G6, C7}, 0.77f}, {{E6, D6, G6, G5, C6}, 0.93f}};
}

/// A crack that falls into a boom, and the sand raining down after it. The boom comes a moment after the
/// crack, so that their attacks do not add up to one peak.
Recipe bomb() {
    return {{play(drum(), {0.02f, 0.55f, G2, 0.25f, -octave}), play(drum(), {0, 0.45f, G3, 0.3f, -octave}),
             play(wind(0.02f, 3.5f), {0, 0.7f, C6, 1.6f, -2 * octave}),
             play(wind(0.02f, 6), {0, 0.8f, C5, 0.9f, -30}), play(sand(4), {0.08f, 0.9f, C7, 0.9f, -octave})},
            0.44f,
            0.2f};
}

Recipe wand() {
    return {{{bell(), run({G5, A5, C6, D6, E6, G6, A6, C7}, 0.055f, {.seconds = 0.6f})},
             play(wind(0.3f, 2), {0, 0.8f, C6, 0.5f, 2 * octave})},
            0.3f,
            0.5f};
}

// The course of a game.

/// Low knocks under a rush of air that rises to a bright note: off you go. No clear sounds like it.
Recipe playGame() {
    return {{{marimba(), run({C3, G3, C4}, 0.09f, {.seconds = 0.35f})},
             play(wind(0.2f, 2), {0, 0.5f, G6, 1.2f, 2 * octave}),
             play(kalimba(), {0.27f, 0.7f, G5, 0.5f})},
            0.33f,
            0.2f};
}

Recipe unlock() {
    return {{{marimba(), run({G4, C5, E5}, 0.11f, {.seconds = 0.35f, .gain = 0.6f})},
             // The bells come one by one, so that their attacks do not pile up into one peak.
             {bell(), run({G5, C6, E6}, 0.06f, {.start = 0.36f, .seconds = 1.2f, .gain = 0.6f})},
             {pad(0.05f, 0.8f), chord({C3, G3, E4, C5}, {.start = 0.36f, .seconds = 1.2f, .gain = 0.22f})}},
            0.65f,
            0.3f};
}

Recipe confetti() {
    return {
        {play(bubble(), {0, 0.08f, G4, 0.25f, 19}),
         play(sand(3), {0.03f, 1, C8, 0.3f}),
         {bell(), run({C7, G6, E7, A6, C7, E6}, 0.09f, {.start = 0.08f, .seconds = 0.4f, .gain = 0.22f})}},
        0.4f,
        0.3f};
}

/// Two falling notes and a sigh onto a low knock. The sigh's overtones carry it on a phone.
Recipe outOfMove() {
    return {{{marimba(), run({E4, C4}, 0.2f, {.seconds = 0.4f})},
             play(organ(), {0.4f, 0.7f, D4, 0.6f, -2}),
             play(drum(), {0.4f, 0.3f, A2, 0.6f, -5})},
            0.56f,
            0.2f};
}

/// Rounder and brighter than a button's click, so that the offer's seconds are not taken for taps.
Recipe countDown() {
    return {{play(kalimba(), {0, 0.25f, A5}), play(bell(), {0, 0.25f, E6, 0.35f})}, 0.23f};
}

Recipe revive() {
    return {{{pad(0.35f, 0.6f), chord({C4, G4, C5}, {.seconds = 1.2f, .gain = 0.35f})},
             play(wind(0.35f, 2), {0, 0.6f, C5, 0.4f, 2 * octave}),
             {kalimba(), run({E5, G5, C6}, 0.1f, {.start = 0.3f, .seconds = 0.9f})}},
            0.65f,
            0.35f};
}

Recipe gameOver() {
    return {{{kalimba(), run({E5, D5, C5, A4}, 0.24f, {.seconds = 1})},
             {pad(0.2f, 1), chord({A2, A3, C4, E4}, {.start = 0.7f, .seconds = 1.5f, .gain = 0.2f})}},
            0.65f,
            0.35f};
}

Recipe gameEnd() {
    return {{{kalimba(), run({G5, E5, D5, C5}, 0.16f, {.seconds = 0.9f})},
             {pad(0.1f, 0.8f), chord({C3, G3, E4}, {.start = 0.48f, .seconds = 1.2f, .gain = 0.22f})}},
            0.63f,
            0.3f};
}

Recipe adBreak() {
    return {{{bell(), run({E5, C5}, 0.26f, {.seconds = 0.9f})}}, 0.55f, 0.3f};
}

// Gems and gifts.

/// Gems dropped into a till: a blip falling away under two glints. No clear sounds like it.
Recipe gemSpend() {
    return {{play(bubble(), {0, 0.14f, G5, 1, -octave}), play(marimba(), {0.06f, 0.2f, D5, 0.7f}),
             play(bell(), {0.06f, 0.35f, G6, 0.4f})},
            0.47f,
            0.15f};
}

Recipe gemCollect() {
    return {{{bell(), run({G6, C7}, 0.05f, {.seconds = 0.25f})}}, 0.37f};
}

Recipe topGift() {
    return {{play(bubble(), {0, 0.1f, C4, 1.2f, 19}),
             {kalimba(), run({E5, A5, C6, E6}, 0.07f, {.start = 0.1f, .seconds = 0.8f})}},
            0.62f,
            0.3f};
}

/// Knocks on the chest while it shakes, then a shower of bells.
Recipe mainGift() {
    return {{{marimba(), run({G3, A3, C4, D4, E4, G4}, 0.1f, {.seconds = 0.25f})},
             {bell(), run({C6, E6, G6, C7}, 0.06f, {.start = 0.65f, .seconds = 1.1f, .gain = 0.6f})},
             {pad(0.05f, 0.9f), chord({C3, C4, G4, E5}, {.start = 0.65f, .seconds = 1.3f, .gain = 0.22f})}},
            0.68f,
            0.35f};
}

/// The ticks, the moments and the music sit this much under the peaks that their recipes give, so that the
/// busiest moment keeps its headroom: a clear with its praise and the confetti, a bomb and a thud in the
/// frames before, the level-up half a second later, over the music's loudest point.
constexpr float underTheEvents = 0.84f;

Recipe underEvents(Recipe recipe) {
    recipe.peak *= underTheEvents;
    return recipe;
}

SoundClips makeClips() {
    SoundClips clips;
    const auto effect = [&](std::string name, Recipe recipe) {
        return clips.effects.emplace_back(makeClip(std::move(name), std::move(recipe)));
    };
    const auto quieter = [&](std::string name, Recipe recipe) {
        return effect(std::move(name), underEvents(std::move(recipe)));
    };
    clips.musicSound = makeClip("musicSound", underEvents(music()));
    clips.buttonClickSound = quieter("buttonClickSound", buttonClick());
    clips.gameOverSound = effect("gameOverSound", gameOver());
    clips.adbreakSound = effect("adbreakSound", adBreak());
    clips.blockPickSound = quieter("blockPickSound", blockPick());
    clips.blockPlacedSound = quieter("blockPlacedSound", blockPlaced());
    clips.blockReturnSound = quieter("blockReturnSound", blockReturn());
    clips.confettiSound = quieter("confettiSound", confetti());
    clips.gameEndSound = effect("gameEndSound", gameEnd());
    clips.gemSpendSound = quieter("gemSpendSound", gemSpend());
    clips.countDownSound = quieter("countDownSound", countDown());
    clips.sandThudSound = quieter("sandThudSound", sandThud());
    clips.matchSound = quieter("matchSound", match());
    clips.bombSound = quieter("bombSound", bomb());
    clips.reviveSound = effect("reviveSound", revive());
    clips.unlockSound = effect("unlockSound", unlock());
    clips.popSound = quieter("popSound", pop());
    clips.matallicSound = quieter("matallicSound", metallic());
    clips.outOfMoveSound = effect("outOfMoveSound", outOfMove());
    clips.playGameSound = quieter("playGameSound", playGame());
    clips.wandSound = quieter("wandSound", wand());
    clips.collectSound = quieter("collectSound", gemCollect());
    clips.topGiftSound = effect("topGiftSound", topGift());
    clips.mainGiftSound = effect("mainGiftSound", mainGift());
    for (const PraiseTune& tune : praiseTunes()) {
        const std::string name = fmt::format("comboClips{}", clips.comboClips.size());
        clips.comboClips.push_back({quieter(name, praise(tune.notes)), tune.volume});
    }
    for (int step = 0; step < clearSteps; ++step) {
        // High notes seem louder, so each step is played a little softer.
        const float volume = 1 - 0.025f * static_cast<float>(step);
        clips.newMatchClips.push_back({quieter(fmt::format("newMatchClips{}", step), clearAt(step)), volume});
    }
    return clips;
}

}  // namespace

const SoundClips& soundClips() {
    static const SoundClips clips = makeClips();
    return clips;
}

}  // namespace pellora
