#pragma once

namespace pellora {

/// Decides how many steps are due, so that the game makes 60 a second however long drawing takes.
/// Times are seconds since the loop began.
class FramePacer {
public:
    /// After a longer stall the game goes on where it was instead of racing ahead.
    static constexpr int maxStepsAtOnce = 5;

    struct Due {
        int steps = 0;
        /// Time that no step will account for.
        double skippedSeconds = 0;
    };

    /// With `paused`, all that is due is skipped.
    Due take(double now, bool paused);
    double nextStepTime() const { return nextStepTime_; }

private:
    double nextStepTime_ = 0;
};

}  // namespace pellora
