#include "engine/scene/Scenes.h"
#include "support/Sounds.h"

namespace pellora {
namespace {

constexpr float silence = 0.001f;

/// A steady 440 Hz.
Recipe tone(float seconds) {
    return {.tracks = {{{.partials = {{}}}, {{.seconds = seconds, .pitch = 69}}}}, .peak = 0.5f};
}

float hertzOf(const std::vector<float>& samples) {
    int rises = 0;
    for (size_t i = 1; i < samples.size(); ++i) rises += samples[i - 1] < 0 && samples[i] >= 0;
    return static_cast<float>(rises) * sampleRate / static_cast<float>(samples.size());
}

class AudioTest : public EngineTest {
protected:
    int framesUntilSilent() const {
        int frames = 0;
        for (; source.isPlaying() && frames < 1000; ++frames) runFrames(1);
        return frames;
    }

    /// What is heard once a change has taken hold.
    static std::vector<float> settled() {
        listenFor(0.1);
        return listenFor(0.2);
    }

    AudioSource& source = scenes().createPersistent("source").add<AudioSource>(makeClip("tone", tone(1)));
};

TEST_F(AudioTest, WithoutAnOutputAClipLastsItsLengthOverItsPitch) {
    source.play();
    EXPECT_EQ(framesUntilSilent(), 60);

    source.pitch = 2;
    clocks().timeScale = 0;
    source.play();
    runFrames(10);
    source.play();
    EXPECT_EQ(framesUntilSilent(), 30);

    source.loop = true;
    source.play();
    runSeconds(5);
    EXPECT_TRUE(source.isPlaying());
}

TEST_F(AudioTest, PausingTheSourceOrTheAppHoldsAClipWhereItIs) {
    source.play();
    runFrames(20);
    source.pause();
    EXPECT_FALSE(source.isPlaying());
    runSeconds(2);
    source.unpause();
    engine().setPaused(true);
    runSeconds(2);
    engine().setPaused(false);
    EXPECT_EQ(framesUntilSilent(), 40);
}

TEST_F(AudioTest, OneShotsOverlapWithTheClipAndDoNotLoop) {
    source.loop = true;
    source.playOneShot(makeClip("long", tone(2)));
    source.loop = false;
    source.play();
    EXPECT_EQ(framesUntilSilent(), 120);
}

TEST_F(AudioTest, VolumePitchAndMasterVolumeAreHeard) {
    ASSERT_TRUE(audio().openLoopback());
    source.clip = makeClip("long", tone(3));
    source.play();
    const std::vector<float> plain = settled();
    EXPECT_NEAR(peakOf(plain), 0.5f, 0.02f);
    EXPECT_NEAR(hertzOf(plain), 440, 6);

    source.pitch = 1.5f;
    source.volume = 0.5f;
    audio().masterVolume = 0.5f;
    const std::vector<float> changed = settled();
    EXPECT_NEAR(peakOf(changed), 0.125f, 0.01f);
    EXPECT_NEAR(hertzOf(changed), 660, 6);
}

TEST_F(AudioTest, ALoopIsHeardUntilItIsPausedStoppedOrDestroyed) {
    ASSERT_TRUE(audio().openLoopback());
    source.loop = true;
    source.play();
    listenFor(2);
    EXPECT_GT(peakOf(settled()), 0.4f);

    source.pause();
    EXPECT_LT(peakOf(settled()), silence);
    source.unpause();
    EXPECT_GT(peakOf(settled()), 0.4f);
    source.stop();
    EXPECT_LT(peakOf(settled()), silence);
    source.play();
    EXPECT_GT(peakOf(settled()), 0.4f);
    source.node().destroy();
    EXPECT_LT(peakOf(settled()), silence);
}

TEST_F(AudioTest, APauseFadesOutAndInAsAStopFades) {
    // A deep hum bends so little from sample to sample that any cut of it stands out.
    source.clip =
        makeClip("hum", {.tracks = {{{.partials = {{}}}, {{.seconds = 3, .pitch = 16}}}}, .peak = 0.5f});
    source.loop = true;
    ASSERT_TRUE(audio().openLoopback());
    source.play();
    listenFor(0.5);
    const auto sharpestBendAcross = [](auto change) {
        std::vector<float> heard = listenFor(0.1);
        change();
        const std::vector<float> after = listenFor(0.3);
        heard.insert(heard.end(), after.begin(), after.end());
        float sharpest = 0;
        for (size_t i = 2; i < heard.size(); ++i) {
            sharpest = std::max(sharpest, std::abs(heard[i] - 2 * heard[i - 1] + heard[i - 2]));
        }
        return sharpest;
    };
    // A cut of the hum bends it by a hundredth and more. A fade over a single update of the mixer bends it
    // by about a thousandth; one over frames, by far less.
    constexpr float gentle = 0.001f;
    ASSERT_LT(sharpestBendAcross([&] { source.stop(); }), gentle);
    source.play();
    listenFor(0.5);
    EXPECT_LT(sharpestBendAcross([&] { source.pause(); }), gentle);
    EXPECT_LT(peakOf(listenFor(0.1)), silence);
    EXPECT_LT(sharpestBendAcross([&] { source.unpause(); }), gentle);
    EXPECT_GT(peakOf(listenFor(0.1)), 0.4f);
    // Paused and let go again before the fade is over, it swells back without a jump.
    EXPECT_LT(sharpestBendAcross([&] {
                  source.pause();
                  runFrames(2);
                  source.unpause();
              }),
              gentle);
    EXPECT_LT(sharpestBendAcross([&] { source.play(); }), gentle);

    // The whole app going to the background and coming back fades the same way, and picks up where it was.
    listenFor(0.5);
    EXPECT_LT(sharpestBendAcross([&] { engine().setPaused(true); }), gentle);
    EXPECT_LT(peakOf(listenFor(0.1)), silence);
    EXPECT_LT(sharpestBendAcross([&] { engine().setPaused(false); }), gentle);
    EXPECT_GT(peakOf(listenFor(0.1)), 0.4f);
}

/// Runs frames for that long, and renders each frame's samples in pieces of `chunk`: so many mixer updates.
std::vector<float> listenInChunks(double seconds, int chunk) {
    const auto perFrame = static_cast<int>(std::lround(sampleRate * frameSeconds));
    std::vector<float> heard;
    for (long frames = std::lround(seconds / frameSeconds); frames > 0; --frames) {
        engine().step();
        for (int done = 0; done < perFrame; done += chunk) {
            const std::vector<float> piece = audio().listen(std::min(chunk, perFrame - done));
            heard.insert(heard.end(), piece.begin(), piece.end());
        }
    }
    return heard;
}

TEST_F(AudioTest, APauseFadesOverSixFramesWhateverTheMixersUpdateAndResumesWhereItWasHeld) {
    ASSERT_TRUE(audio().openLoopback());
    const auto perFrame = static_cast<size_t>(std::lround(sampleRate * frameSeconds));
    for (const int chunk : {735, 64}) {
        SCOPED_TRACE(chunk);
        // 440 Hz for 0.5 s, then 880 Hz.
        source.clip = makeClip(
            "steps", {.tracks = {{{.partials = {{}}}, {{0, 0.5f, 69}, {0.5f, 0.5f, 81}}}}, .peak = 0.5f});
        source.play();
        listenInChunks(0.4, chunk);
        source.pause();
        const std::vector<float> fade = listenInChunks(0.3, chunk);
        const auto peakOfFrame = [&](size_t frame) {
            return peakOf({fade.begin() + static_cast<long>(frame * perFrame),
                           fade.begin() + static_cast<long>((frame + 1) * perFrame)});
        };
        // Down by about a sixth a frame, from the frame after the pause on.
        EXPECT_GT(peakOfFrame(2), 0.5f * 0.5f);
        EXPECT_LT(peakOfFrame(5), 0.5f * 0.5f);
        EXPECT_LT(peakOfFrame(8), silence);

        source.unpause();
        const std::vector<float> resumed = listenInChunks(0.05, chunk);
        EXPECT_NEAR(hertzOf(resumed), 440, 40) << "It goes on from where it was paused";
        source.stop();
        listenFor(0.2);
    }
}

TEST_F(AudioTest, ChannelsAreFreedForReuse) {
    ASSERT_TRUE(audio().openLoopback());
    for (int i = 0; i < 600; ++i) {
        source.play();
        runFrames(1);
    }
    EXPECT_GT(peakOf(settled()), 0.4f);
}

TEST(Synth, WhatRingsPastTheEndOfALoopIsHeardAtItsStart) {
    Recipe recipe = tone(0.5f);
    recipe.tracks[0].notes[0].start = 0.8f;
    recipe.loopSeconds = 1;
    const std::vector<float> samples = synthesise(recipe);
    ASSERT_EQ(samples.size(), sampleRate);
    EXPECT_GT(peakOf({samples.begin(), samples.begin() + 200}), 0.49f);
    EXPECT_EQ(peakOf({samples.begin() + sampleRate / 3, samples.begin() + sampleRate / 2}), 0);
    EXPECT_NEAR(samples.front(), samples.back(), 0.035f);
}

}  // namespace
}  // namespace pellora
