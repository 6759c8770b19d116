#pragma once

#include <algorithm>
#include <atomic>
#include <chrono>

namespace pellora::platform {

/// When a request must give up waiting for a server: at its own limit, or sooner if the app is quitting.
/// Servers do not follow the game's clocks, so this is the system's time.
class Deadline {
public:
    using Clock = std::chrono::steady_clock;
    /// Shared by all requests, and brought forward by another thread.
    using Cutoff = std::atomic<Clock::time_point>;

    /// How long a wait may last before it asks `passed` again.
    static constexpr std::chrono::milliseconds pollInterval{20};

    /// `cutoff` must outlive the deadline.
    Deadline(Clock::duration limit, const Cutoff& cutoff) : end_(Clock::now() + limit), cutoff_(&cutoff) {}

    bool passed() const { return Clock::now() >= std::min(end_, cutoff_->load()); }
    /// Zero once it has passed.
    Clock::duration left() const {
        return std::max(Clock::duration::zero(), std::min(end_, cutoff_->load()) - Clock::now());
    }

private:
    Clock::time_point end_;
    const Cutoff* cutoff_;
};

}  // namespace pellora::platform
