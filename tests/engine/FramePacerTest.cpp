#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "engine/time/Clocks.h"
#include "engine/time/Sequence.h"
#include "engine/window/FramePacer.h"
#include "support/EngineTest.h"

namespace pellora {
namespace {

TEST(FramePacer, MakesSixtyStepsASecondAtAnyRateOfDrawing) {
    for (const int rate : {24, 59, 60, 144}) {
        FramePacer pacer;
        int steps = 0;
        for (int frame = 0; frame <= 10 * rate; ++frame) steps += pacer.take(1.0 * frame / rate, false).steps;
        EXPECT_NEAR(steps, 600, 1) << rate;
    }
}

TEST(FramePacer, SkipsTheTimeOfAStallOrAPause) {
    FramePacer pacer;
    const FramePacer::Due stalled = pacer.take(3, false);
    EXPECT_EQ(stalled.steps, FramePacer::maxStepsAtOnce);
    EXPECT_NEAR(stalled.skippedSeconds + stalled.steps * frameSeconds, 3, 2 * frameSeconds);

    const FramePacer::Due paused = pacer.take(63, true);
    EXPECT_EQ(paused.steps, 0);
    EXPECT_NEAR(paused.skippedSeconds, 60, 2 * frameSeconds);
}

Sequence countResumes(int* resumes, float seconds) {
    for (;;) {
        co_await gameSeconds(seconds);
        ++*resumes;
    }
}

// The window's loop sleeps until the next step is due and wakes a little late, by a different amount each
// time. Short waits must still end on every drawn frame, or the sand would fall at half speed.
TEST(FramePacer, ShortWaitsEndOnEveryDrawnFrameWhenTheLoopJitters) {
    Engine engine(repeatableEngine());
    std::mt19937 random(7);
    std::uniform_real_distribution<double> lateBy(0, 0.012);
    Scope scope;
    int hundredths = 0, sixtieths = 0;
    startSequence(scope, countResumes(&hundredths, 0.01f));
    startSequence(scope, countResumes(&sixtieths, 1 / 60.0f));

    FramePacer pacer;
    double now = 0;
    std::vector<int> stepsPerDraw;
    for (int draw = 0; draw < 600; ++draw) {
        const FramePacer::Due due = pacer.take(now, false);
        stepsPerDraw.push_back(due.steps);
        for (int step = 0; step < due.steps; ++step) engine.step();
        now = pacer.nextStepTime() + lateBy(random);
    }
    EXPECT_EQ(stepsPerDraw, std::vector<int>(600, 1));
    EXPECT_EQ(hundredths, 600);
    EXPECT_EQ(sixtieths, 600);
}

}  // namespace
}  // namespace pellora
