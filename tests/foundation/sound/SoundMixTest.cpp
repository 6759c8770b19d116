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

// The order counts: the enumerators are the map keys and become the numbers 0, 1 and 2 in the
// recorded properties, and the stated levels rise from Tick to Event.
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
        // Dividing by 32767 puts full scale at 1: a sample of 16384 at volume 0.5 becomes about
        // 0.25.
        samples.push_back(volume * static_cast<float>(sample) / std::numeric_limits<std::int16_t>::max());
    }
    return samples;
}

// Gives an empty Clip when no effect has that name, which the caller must test before use. The
// search dereferences the clips it passes, so the list must not hold an empty one.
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
            // resize fills only the new places, so whatever a group has just played gets that
            // group's band and earlier entries keep theirs. If the seven ticks play one clip each,
            // bands holds seven Tick entries before the Moment group extends it.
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
            // Measured before the push, because samples is moved from there and its contents are
            // gone afterwards.
            const double loudness = loudnessOf(samples);
            // The band is taken by the position in spy.played, not by heard.size(), which falls
            // behind as soon as a sound is skipped.
            heard.push_back({played.name, bands[i], std::move(samples), loudness});
        }
        return heard;
    }

    SoundManager* sound = nullptr;
};

// In decibels, from the loudest sound of one band to the quietest of the next. Ticks centred at
// -27.5 and moments at -22 are 5.5 apart, which leaves 2.5 for the two half widths between them.
constexpr double bandGap = 3;
constexpr double widestBand = 3;
constexpr double centreTolerance = 1.5;
constexpr double overTheMusic = 6;
// One decibel below full scale as an amplitude, about 0.891, to compare directly with peakOf.
const double highestPeak = std::pow(10, -1.0 / 20);

const std::vector<float>& music() {
    static const std::vector<float> samples = rendered(soundClips().musicSound);
    return samples;
}

TEST(Loudness, AFullScaleToneAtOneKilohertzMeasuresThreeBelowFullScale) {
    std::vector<float> tone(sampleRate);
    for (size_t i = 0; i < tone.size(); ++i) {
        // A sine's mean square is one half, and 10 * log10(0.5) is -3.01.
        tone[i] =
            static_cast<float>(std::sin(2 * std::numbers::pi * 997 * static_cast<double>(i) / sampleRate));
    }
    EXPECT_NEAR(loudnessOf(tone), -3.01, 0.01);
    // A tenth of a second of it counts as a quarter of the loudest 400 ms.
    tone.resize(sampleRate / 10);
    // 100 ms out of 400 is 0.25, which takes off 6.02 and leaves about -9.03.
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
    // The coefficients below hold for this rate only, so at another one the comparison would mean
    // nothing and the test stops.
    ASSERT_EQ(sampleRate, 44100);
    expectFilter(Biquad::headShelf(), {1.5308412300503478, -2.6509799951547297, 1.1690790799215869,
                                       -1.6636551132560204, 0.7125954280732254});
    // The first three numbers sum to 0, so a constant offset in the samples adds nothing to the
    // loudness.
    expectFilter(Biquad::lowCut(), {1, -2, 1, -1.9891696736297957, 0.9891990357870394});
}

TEST_F(SoundMixTest, EachBandIsEvenAtItsLevelAndTheBandsStandApartOverTheMusicAlsoOnAPhone) {
    const std::vector<Heard> heard = heardEffects();
    // A new effect must be given a band here.
    for (const Clip& clip : soundClips().effects) {
        // heardEffects already fails for a played sound that the effects lack; this is the
        // opposite check, so the two sets of names must agree.
        EXPECT_NE(std::ranges::find(heard, clip->name, &Heard::name), heard.end()) << clip->name;
    }
    // The levels that the clips are made for: the middle of each band's range.
    const std::map<Band, double> statedCentres{
        {Band::Tick, -27.5}, {Band::Moment, -22}, {Band::Event, -14.25}};
    for (const bool onAPhone : {false, true}) {
        SCOPED_TRACE(onAPhone ? "on a phone" : "as played");
        const auto loudness = [onAPhone](const std::vector<float>& samples) {
            return loudnessOf(onAPhone ? throughPhoneSpeaker(samples) : samples);
        };
        std::map<Band, std::pair<double, double>> ranges;
        for (const Heard& one : heard) {
            const double level = onAPhone ? loudness(one.samples) : one.loudness;
            // Only the first sound of a band inserts its level, as both ends; later ones get the
            // existing range and widen it. Levels of -28, -26.5 and -29 end as -29 to -26.5: a
            // width of 2.5 and a centre of -27.75.
            auto [range, added] = ranges.try_emplace(one.band, level, level);
            range->second.first = std::min(range->second.first, level);
            range->second.second = std::max(range->second.second, level);
        }
        // Stops here if a band is missing, because operator[] below would insert it as 0 to 0 and
        // compare against that.
        ASSERT_EQ(ranges.size(), 3);
        for (const auto& [band, range] : ranges) {
            SCOPED_TRACE(static_cast<int>(band));
            EXPECT_LE(range.second - range.first, widestBand);
            const double centre = (range.first + range.second) / 2;
            // The speaker takes away part of the sound, so absolute levels shift on a phone; only
            // widths and distances are demanded there.
            if (!onAPhone) {
                EXPECT_NEAR(centre, statedCentres.at(band), centreTolerance);
            }
            RecordProperty(fmt::format("band{}{}", static_cast<int>(band), onAPhone ? "Phone" : ""),
                           fmt::format("{:.2f} to {:.2f}", range.first, range.second));
        }
        EXPECT_GE(ranges[Band::Moment].first - ranges[Band::Tick].second, bandGap);
        EXPECT_GE(ranges[Band::Event].first - ranges[Band::Moment].second, bandGap);
        EXPECT_GE(ranges[Band::Tick].first - loudness(music()), overTheMusic);
    }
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
    // Without this count a renamed clip would slip past the prefix filter, and the loop could pass
    // without comparing anything.
    EXPECT_EQ(clears, std::ssize(soundClips().newMatchClips));
}

TEST_F(SoundMixTest, NoClipAndNotTheBusiestMomentPeaksNearFullScale) {
    const std::vector<Heard> heard = heardEffects();
    for (const Heard& one : heard) EXPECT_LT(peakOf(one.samples), highestPeak) << one.name;
    EXPECT_LT(peakOf(music()), highestPeak);

    // A missing name fails the test and yields an empty vector, so the mixing goes on without that
    // sound. That vector is static because the lambda returns a reference, which must outlive the
    // call.
    const auto heardAs = [&heard](const std::string& name) -> const std::vector<float>& {
        const auto one = std::ranges::find(heard, name, &Heard::name);
        static const std::vector<float> none;
        EXPECT_NE(one, heard.end()) << name;
        return one != heard.end() ? one->samples : none;
    };
    // Adds samples to the mix from start on, and lengthens the mix with silence where needed but
    // never shortens it: 3 samples at 4 turn a mix of 5 into one of 7.
    const auto addAt = [](std::vector<float>& mix, const std::vector<float>& samples, size_t start) {
        mix.resize(std::max(mix.size(), start + samples.size()));
        for (size_t i = 0; i < samples.size(); ++i) mix[start + i] += samples[i];
    };
    // A clear of every third combo comes with its praise, and may cross a level: the confetti starts with
    // them, and the level-up follows 30 frames later. The bomb and the landing piece's thud that led to
    // it come at any frame of the half second before, and the music's loudest moment may fall anywhere.
    const auto frame = static_cast<size_t>(std::lround(sampleRate * frameSeconds));
    constexpr int framesBefore = 30;
    constexpr int framesApart = 2;
    // The clear lies this far in so that the subtractions below cannot go under zero: with bomb at
    // 30 the start is exactly 0.
    const size_t clearAt = framesBefore * frame;
    std::vector<std::vector<float>> leadIns;
    // 0 to 30 in steps of 2 gives 16 starts for the bomb and as many for the thud: 256 lead-ins,
    // built once and laid over each moment below.
    for (int bomb = 0; bomb <= framesBefore; bomb += framesApart) {
        for (int thud = 0; thud <= framesBefore; thud += framesApart) {
            std::vector<float>& leadIn = leadIns.emplace_back();
            addAt(leadIn, heardAs("bombSound"), clearAt - bomb * frame);
            addAt(leadIn, heardAs("sandThudSound"), clearAt - thud * frame);
        }
    }
    const int lastClear = static_cast<int>(soundClips().newMatchClips.size()) - 1;
    float loudest = 0;
    for (const int clear : {3, 6, lastClear}) {
        for (int praise = 0; praise < std::ssize(soundClips().comboClips); ++praise) {
            std::vector<float> moment;
            addAt(moment, heardAs(fmt::format("newMatchClips{}", clear)), clearAt);
            addAt(moment, heardAs(fmt::format("comboClips{}", praise)), clearAt);
            addAt(moment, heardAs("confettiSound"), clearAt);
            addAt(moment, heardAs("unlockSound"), clearAt + framesBefore * frame);
            // Starts from the moment alone, because the loop below visits only the samples that a
            // lead-in covers, and the moment may last longer.
            float peak = peakOf(moment);
            for (const std::vector<float>& leadIn : leadIns) {
                moment.resize(std::max(moment.size(), leadIn.size()));
                for (size_t i = 0; i < leadIn.size(); ++i)
                    peak = std::max(peak, std::abs(leadIn[i] + moment[i]));
            }
            // Adding the two peaks gives the worst case for any position of the music, so no
            // alignment has to be tried.
            loudest = std::max(loudest, peak + peakOf(music()));
            EXPECT_LT(peak + peakOf(music()), highestPeak) << "clear " << clear << ", praise " << praise;
        }
    }
    RecordProperty("busiestPeakDbfs", fmt::format("{:.2f}", decibelsOf(loudest)));
}

TEST(SoundColours, SoundsThatMeanDifferentThingsDoNotSoundAlike) {
    // Serves as a ceiling for the pairs and as a floor for the neighbouring clears, so a measure
    // that came out low for everything would fail as well.
    constexpr double alike = 0.85;
    const SoundClips& clips = soundClips();
    std::vector<std::pair<Clip, Clip>> apart{{clips.gemSpendSound, clips.newMatchClips[7].clip},
                                             {clips.countDownSound, clips.buttonClickSound},
                                             {clips.bombSound, clips.sandThudSound}};
    // A game's start is soon followed by its first clears.
    for (const AudioClipData& clear : clips.newMatchClips)
        apart.emplace_back(clips.playGameSound, clear.clip);
    for (const auto& [one, other] : apart) {
        EXPECT_LT(similarityOf(rendered(one), rendered(other)), alike) << one->name << " and " << other->name;
    }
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
                // Twelve pitches make an octave: 64 gives 4 and passes, 61 gives 1 and fails. A
                // pitch between two notes is first rounded to the nearer one.
                const int pitchClass = static_cast<int>(std::lround(note.pitch)) % 12;
                EXPECT_THAT((std::array{0, 2, 4, 7, 9}), testing::Contains(pitchClass))
                    << clip->name << " at " << note.start << " s";
            }
        }
    }
}

}  // namespace
}  // namespace pellora
