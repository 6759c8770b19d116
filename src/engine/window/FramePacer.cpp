/*
 * Counts the steps that have fallen due and moves the next step time past `now`.
 */
#include "engine/window/FramePacer.h"

#include <algorithm>
#include <cmath>

#include "engine/time/Clocks.h"

namespace pellora {

FramePacer::Due FramePacer::take(double now, bool paused) {
    if (now < nextStepTime_) return {};
    // The 1 is the step due at `nextStepTime_` itself.
    const double due = std::floor((now - nextStepTime_) / frameSeconds) + 1;
    nextStepTime_ += due * frameSeconds;
    const double steps = paused ? 0 : std::min<double>(due, maxStepsAtOnce);
    return {static_cast<int>(steps), (due - steps) * frameSeconds};
}

}  // namespace pellora
