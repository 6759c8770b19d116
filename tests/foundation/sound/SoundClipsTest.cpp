/*
 * Plays the game's sound clips through the mixer, captures the output and measures its peaks, so
 * loudness, clipping and clicks are judged on what is heard. Playing just queues a sound;
 * listenFor moves time on and returns the samples.
 */
#include "engine/scene/Scenes.h"
#include "foundation/sound/SoundClips.h"
#include "support/Sounds.h"

namespace pellora {
namespace {

constexpr float audible = 0.15f;
constexpr float silence = 0.002f;

class SoundClipsTest : public EngineTest {
protected:
    // Loopback lets the mix be captured; if it cannot be opened, the test ends here.
    void SetUp() override { ASSERT_TRUE(audio().openLoopback()); }

    AudioSource& source = scenes().createPersistent("source").add<AudioSource>();
};

TEST_F(SoundClipsTest, EveryEffectIsAudibleUnclippedAndEndsInSilence) {
    ASSERT_FALSE(soundClips().effects.empty());
    for (const Clip& clip : soundClips().effects) {
        SCOPED_TRACE(clip->name);
        source.playOneShot(clip);
        // Listening goes slightly past the end, so the next check hears nothing but leftovers, and
        // no clip leaks into the following one.
        const float peak = peakOf(listenFor(clip->seconds + 0.05));
        EXPECT_GT(peak, audible);
        EXPECT_LT(peak, 0.89f);  // 1 dB under full scale
        EXPECT_LT(peakOf(listenFor(0.1)), silence);

        const std::vector<float> samples = synthesise(clip->recipe);
        // A sound that starts or stops away from zero would click.
        EXPECT_LT(std::abs(samples.front()), silence);
        EXPECT_LT(std::abs(samples.back()), silence);
    }
}

TEST_F(SoundClipsTest, TheBusiestMomentOfAGameDoesNotClip) {
    const SoundClips& clips = soundClips();
    const std::vector<Clip> atOnce{clips.musicSound, clips.sandThudSound, clips.newMatchClips[3].clip,
                                   clips.comboClips[2].clip, clips.unlockSound};
    for (const Clip& clip : atOnce) source.playOneShot(clip);
    EXPECT_LT(peakOf(listenFor(3)), 1);
}

TEST_F(SoundClipsTest, TheMusicStaysSoftAndLoopsWithoutAGapOrAClick) {
    source.clip = soundClips().musicSound;
    source.loop = true;
    source.play();
    listenFor(0.5);
    std::vector<float> heard;
    // The time heard exceeds the clip's length by a second, so the loop point lies within it. A
    // quarter second without music fails at once.
    for (double time = 0; time < source.clip->seconds + 1; time += 0.25) {
        const std::vector<float> stretch = listenFor(0.25);
        ASSERT_GT(peakOf(stretch), 0.016f) << time;
        heard.insert(heard.end(), stretch.begin(), stretch.end());
    }
    EXPECT_LT(peakOf(heard), 0.3f);

    // Soft tones bend gently from sample to sample; a click is a sharp bend.
    float sharpest = 0;
    // This second difference is 0 for a straight rise such as 0.1, 0.2, 0.3, but 0.5 for a jump
    // such as 0, 0, 0.5.
    for (size_t i = 2; i < heard.size(); ++i) {
        sharpest = std::max(sharpest, std::abs(heard[i] - 2 * heard[i - 1] + heard[i - 2]));
    }
    EXPECT_LT(sharpest, 0.01f);
}

}  // namespace
}  // namespace pellora
