#include <gtest/gtest.h>

#include "engine/time/Clocks.h"
#include "engine/window/FramePacer.h"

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

}  // namespace
}  // namespace pellora
