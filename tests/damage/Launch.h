// The whole app in a process of its own, so that a test can kill it, limit it and outlive its crash.
#pragma once

#include <filesystem>
#include <functional>
#include <vector>

#include <sys/types.h>

#include "engine/time/DateTime.h"

namespace pellora::damage {

inline const DateTime installDate = DateTime::of(2025, 3, 10, 12);

/// A fork of the test, which must itself run no app and no thread.
class Process {
public:
    explicit Process(const std::function<void()>& work);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    /// Waits for its end. False if it crashed, hung, threw, failed a check or its engine caught an exception.
    bool succeeds();
    /// Sends SIGKILL. False if it had ended before.
    bool kill();

private:
    int waitForEnd();

    pid_t id_;
};

struct Launch {
    std::filesystem::path dataDir;
    DateTime date = installDate;
    int seed = 1;

    /// Starts the app in this process, calls `play` on its splash, and quits in order.
    void runHere(const std::function<void()>& play) const;
    /// The same in a `Process`.
    bool succeeds(const std::function<void()>& play) const;
};

/// 1 to `usualCount`, or the range in the environment variable DAMAGE_SEEDS ("100-599").
std::vector<int> seedsToRun(int usualCount);

}  // namespace pellora::damage
