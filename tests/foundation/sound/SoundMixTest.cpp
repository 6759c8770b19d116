// The balance of the game's sounds as a player hears them: each clip rendered by the synthesiser and played
// at the volume that its moment passes.
#include <map>

#include <gmock/gmock.h>

#include "engine/audio/AudioOutput.h"
#include "engine/scene/Scenes.h"
#include "foundation/core/EventBusManager.h"
#include "foundation/core/SchedulerManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/state/Globals.h"
#include "support/FakeHaptics.h"
#include "support/Loudness.h"
#include "support/PlatformTest.h"
#include "support/Sounds.h"

namespace pellora {
namespace {

enum class Band { Tick, Moment, Event };

/// What a player hears of one effect.
struct Heard {
    std::string name;
    Band band;
    std::vector<float> samples;
    double loudness;
};

/// The clip as the device gets it, at that volume.
std::vector<float> rendered(const Clip& clip, float volume = 1) {
    std::vector<float> samples;
    for (const std::int16_t sample : AudioOutput::encode(synthesise(clip->recipe))) {
        samples.push_back(volume * static_cast<float>(sample) / std::numeric_limits<std::int16_t>::max());
    }
    return samples;
}

Clip effectNamed(const std::string& name) {
    const std::vector<Clip>& effects = soundClips().effects;
    const auto found = std::ranges::find(effects, name, [](const Clip& clip) { return clip->name; });
    return found != effects.end() ? *found : Clip{};
}

class SoundMixTest : public PlatformTest {
protected:
    SoundMixTest() {
        scenes().createPersistent("bus").add<EventBusManager>();
        scenes().createPersistent("scheduler").add<SchedulerManager>();
        scenes().createPersistent("haptics").add<HapticFeedbackManager>();
        sound = &scenes().createPersistent("sound").add<SoundManager>();
        globals().gameSettings.sounds = true;
    }

    /// Plays each moment as the game does, and keeps what was heard.
    std::vector<Heard> heardEffects() {
        SoundSpy spy;
        std::vector<Band> bands;
        const auto hear = [&](Band band, auto play) {
            play();
            bands.resize(spy.played.size(), band);
        };
        hear(Band::Tick, [&] {
            sound->PlayButtonClickSound();
            sound->PlayBlockPickSound();
            sound->PlayBlockReturnSound();
            sound->PlaySandThudSound(1);
            sound->PlayCountDownSound();
            sound->PlayBlockPlacedSound();
            sound->PlayPopSound();
        });
        hear(Band::Moment, [&] {
            for (int combo = 0; combo < std::ssize(soundClips().newMatchClips); ++combo) {
                sound->PlayNewMatchSound(combo);
            }
            for (int index = 0; index < std::ssize(soundClips().comboClips); ++index) {
                sound->PlayAppriciationSound(index);
            }
            sound->PlayMatchSound(1);
            sound->PlayBombSound();
            sound->PlayWandSound(1);
            sound->PlayGemSpendSound();
            sound->PlaySound(soundClips().collectSound);
            sound->PlayMatallicSound();
            sound->PlayGameSound();
            sound->PlayConfettiSound();
        });
        hear(Band::Event, [&] {
            sound->PlayMilestoneSound();
            sound->PlaySound(soundClips().topGiftSound);
            sound->PlaySound(soundClips().mainGiftSound);
            sound->PlayReviveSound();
            sound->PlayGameOverSound();
            sound->PlayGameEndSound();
            sound->PlayOutOfMoveSound();
            sound->PlayAdbreakSound();
        });
        std::vector<Heard> heard;
        for (size_t i = 0; i < spy.played.size(); ++i) {
            const SoundSpy::Played& played = spy.played[i];
            const Clip clip = effectNamed(played.name);
            if (!clip) {
                ADD_FAILURE() << played.name << " is not among the effects";
                continue;
            }
            std::vector<float> samples = rendered(clip, played.volume);
            const double loudness = loudnessOf(samples);
            heard.push_back({played.name, bands[i], std::move(samples), loudness});
        }
        return heard;
    }

    SoundManager* sound = nullptr;
};

constexpr double bandGap = 3;
constexpr double widestBand = 3;
constexpr double overTheMusic = 6;
const double highestPeak = std::pow(10, -1.0 / 20);

const std::vector<float>& music() {
    static const std::vector<float> samples = rendered(soundClips().musicSound);
    return samples;
}

TEST(Loudness, AFullScaleToneAtOneKilohertzMeasuresThreeBelowFullScale) {
    std::vector<float> tone(sampleRate);
    for (size_t i = 0; i < tone.size(); ++i) {
        tone[i] =
            static_cast<float>(std::sin(2 * std::numbers::pi * 997 * static_cast<double>(i) / sampleRate));
    }
    EXPECT_NEAR(loudnessOf(tone), -3.01, 0.01);
    // A tenth of a second of it counts as a quarter of the loudest 400 ms.
    tone.resize(sampleRate / 10);
    EXPECT_NEAR(loudnessOf(tone), -3.01 + 10 * std::log10(0.25), 0.01);
    // Most of a low hum is lost on a phone.
    for (size_t i = 0; i < tone.size(); ++i) {
        tone[i] =
            static_cast<float>(std::sin(2 * std::numbers::pi * 80 * static_cast<double>(i) / sampleRate));
    }
    EXPECT_LT(loudnessOf(throughPhoneSpeaker(tone)), loudnessOf(tone) - 20);
}

TEST(Loudness, WeighsWithTheMetersFiltersAtOurRate) {
    const auto expectFilter = [](const Biquad& filter, std::array<double, 5> meters) {
        const std::array ours{filter.b0, filter.b1, filter.b2, filter.a1, filter.a2};
        for (size_t i = 0; i < ours.size(); ++i) EXPECT_NEAR(ours[i], meters[i], 1e-9) << i;
    };
    ASSERT_EQ(sampleRate, 44100);
    expectFilter(Biquad::headShelf(), {1.5308412300503478, -2.6509799951547297, 1.1690790799215869,
                                       -1.6636551132560204, 0.7125954280732254});
    expectFilter(Biquad::lowCut(), {1, -2, 1, -1.9891696736297957, 0.9891990357870394});
}

TEST_F(SoundMixTest, EachBandIsEvenAndTheBandsStandApartOverTheMusic) {
    const std::vector<Heard> heard = heardEffects();
    // A new effect must be given a band here.
    for (const Clip& clip : soundClips().effects) {
        EXPECT_NE(std::ranges::find(heard, clip->name, &Heard::name), heard.end()) << clip->name;
    }
    std::map<Band, std::pair<double, double>> ranges;
    for (const Heard& one : heard) {
        auto [range, added] = ranges.try_emplace(one.band, one.loudness, one.loudness);
        range->second.first = std::min(range->second.first, one.loudness);
        range->second.second = std::max(range->second.second, one.loudness);
    }
    ASSERT_EQ(ranges.size(), 3);
    for (const auto& [band, range] : ranges) {
        EXPECT_LE(range.second - range.first, widestBand) << static_cast<int>(band);
    }
    EXPECT_GE(ranges[Band::Moment].first - ranges[Band::Tick].second, bandGap);
    EXPECT_GE(ranges[Band::Event].first - ranges[Band::Moment].second, bandGap);
    EXPECT_GE(ranges[Band::Tick].first - loudnessOf(music()), overTheMusic);
}

TEST_F(SoundMixTest, TheBombIsAtLeastAsLoudAsAnyClearAlsoOnAPhone) {
    const std::vector<Heard> heard = heardEffects();
    const auto bomb = std::ranges::find(heard, "bombSound", &Heard::name);
    ASSERT_NE(bomb, heard.end());
    const double bombOnAPhone = loudnessOf(throughPhoneSpeaker(bomb->samples));
    int clears = 0;
    for (const Heard& clear : heard) {
        if (!clear.name.starts_with("newMatchClips")) continue;
        SCOPED_TRACE(clear.name);
        ++clears;
        EXPECT_GE(bomb->loudness, clear.loudness);
        EXPECT_GE(bombOnAPhone, loudnessOf(throughPhoneSpeaker(clear.samples)));
    }
    EXPECT_EQ(clears, std::ssize(soundClips().newMatchClips));
}

TEST_F(SoundMixTest, NoClipAndNotTheBusiestMixPeaksNearFullScale) {
    const std::vector<Heard> heard = heardEffects();
    for (const Heard& one : heard) EXPECT_LT(peakOf(one.samples), highestPeak) << one.name;
    EXPECT_LT(peakOf(music()), highestPeak);

    // A bomb goes off as a piece lands, clears a region and crosses a level, and the music's loudest moment
    // may fall anywhere under them.
    const auto heardAs = [&heard](const std::string& name) -> const std::vector<float>& {
        const auto one = std::ranges::find(heard, name, &Heard::name);
        static const std::vector<float> none;
        EXPECT_NE(one, heard.end()) << name;
        return one != heard.end() ? one->samples : none;
    };
    for (int clear = 0; clear < std::ssize(soundClips().newMatchClips); ++clear) {
        std::vector<float> mix;
        const std::array<std::string, 4> atOnce{"bombSound", "sandThudSound",
                                                fmt::format("newMatchClips{}", clear), "confettiSound"};
        for (const std::string& name : atOnce) {
            const std::vector<float>& samples = heardAs(name);
            mix.resize(std::max(mix.size(), samples.size()));
            for (size_t i = 0; i < samples.size(); ++i) mix[i] += samples[i];
        }
        EXPECT_LT(peakOf(mix) + peakOf(music()), highestPeak) << clear;
    }
}

TEST(SoundColours, SoundsThatMeanDifferentThingsDoNotSoundAlike) {
    constexpr double alike = 0.85;
    const SoundClips& clips = soundClips();
    EXPECT_LT(similarityOf(rendered(clips.gemSpendSound), rendered(clips.newMatchClips[7].clip)), alike);
    EXPECT_LT(similarityOf(rendered(clips.countDownSound), rendered(clips.buttonClickSound)), alike);
    // The measure itself: neighbouring clears are of a kind.
    EXPECT_GT(similarityOf(rendered(clips.newMatchClips[3].clip), rendered(clips.newMatchClips[4].clip)),
              alike);
}

TEST(SoundColours, EveryNoteKeepsToThePentatonicScale) {
    std::vector<Clip> all = soundClips().effects;
    all.push_back(soundClips().musicSound);
    for (const Clip& clip : all) {
        for (const Track& track : clip->recipe.tracks) {
            // Noise has no pitch to keep.
            if (track.instrument.partials.empty()) continue;
            for (const Note& note : track.notes) {
                const int pitchClass = static_cast<int>(std::lround(note.pitch)) % 12;
                EXPECT_THAT((std::array{0, 2, 4, 7, 9}), testing::Contains(pitchClass))
                    << clip->name << " at " << note.start << " s";
            }
        }
    }
}

}  // namespace
}  // namespace pellora
