// The three clocks. Nothing else asks the system for the time.
#pragma once

#include <atomic>
#include <cstdint>

#include "engine/time/DateTime.h"

namespace pellora {

/// The game always steps by this much, whatever the display's rate.
inline constexpr double frameSeconds = 1.0 / 60;

/// Durations are written as floats like 0.016667; a wait this close to its end is over.
inline constexpr double waitTolerance = 1e-4;

class Clocks {
public:
    /// How fast game time runs; 0 stops it.
    float timeScale = 1;

    /// Frames begun so far.
    std::int64_t frame() const { return frame_; }
    /// Seconds of game time since the start.
    double gameTime() const { return gameTime_; }
    /// Seconds of game time that this frame adds.
    float deltaTime() const { return static_cast<float>(frameSeconds * timeScale); }
    /// Seconds since the start, whatever the time scale, with the time spent paused. It moves in whole
    /// frames, so it never jitters.
    double realTime() const { return realTime_; }

    /// The local wall date. These two may be asked on any thread.
    DateTime now() const;
    DateTime utcNow() const;

    /// Begins a frame.
    void advance();
    /// Accounts for real seconds in which no frame ran.
    void skipRealTime(double seconds) { realTime_ += seconds; }

    /// From here on the wall date starts at `date`, lies in UTC and moves only with the frames.
    void setVirtualDate(DateTime date) { virtualTicks_ = date.ticks; }

private:
    static constexpr std::int64_t systemDate = -1;

    std::int64_t frame_ = 0;
    double gameTime_ = 0;
    double realTime_ = 0;
    std::atomic<std::int64_t> virtualTicks_ = systemDate;
};

Clocks& clocks();

}  // namespace pellora
