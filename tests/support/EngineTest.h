// The base of every test that needs a running engine.
#pragma once

#include <cmath>
#include <optional>

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/time/Clocks.h"

namespace pellora {

inline EngineOptions repeatableEngine() {
    return {.seed = 1, .virtualDate = DateTime::of(2025, 3, 10, 12)};
}

inline void runFrames(int count) {
    for (int i = 0; i < count; ++i) engine().step();
}

inline void runSeconds(double seconds) {
    runFrames(static_cast<int>(std::lround(seconds / frameSeconds)));
}

/// False if `condition` is still not met after `limit` seconds of frames.
template <class Condition>
[[nodiscard]] bool runUntil(Condition condition, double limit = 30) {
    for (double waited = 0; !condition(); waited += frameSeconds) {
        if (waited > limit) return false;
        engine().step();
    }
    return true;
}

/// Gives each test a fresh, repeatable engine, and fails it if the engine caught an exception unasked.
class EngineTest : public testing::Test {
protected:
    ~EngineTest() override {
        engine_.reset();
        EXPECT_EQ(caughtExceptionCount() - caughtBefore_, expectedExceptions);
    }

    /// Ends the running engine and starts another, as a restart of the app would.
    void restartEngine(const EngineOptions& options = repeatableEngine()) { engine_.emplace(options); }
    /// For a fixture whose members must outlive the engine.
    void stopEngine() { engine_.reset(); }

    int expectedExceptions = 0;

private:
    int caughtBefore_ = caughtExceptionCount();
    std::optional<Engine> engine_{repeatableEngine()};
};

}  // namespace pellora
