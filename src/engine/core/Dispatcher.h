// The way back to the main thread.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <vector>

#include "engine/core/Owner.h"

namespace pellora {

/// Runs posted calls at the start of the next frame, never inside `post`.
class Dispatcher {
public:
    /// May be called from any thread. The call is dropped if `owner` is gone by then.
    void post(Lifetime owner, Action call);

    /// Runs what was posted before this call. Answers that are ready together run in the order in which
    /// their work was asked for, whichever thread was faster.
    void drain();

    /// Blocks until no worker has a job left.
    void waitForWorkers();

private:
    friend class Worker;
    using Ticket = std::uint64_t;

    struct Entry {
        Ticket ticket;
        Lifetime owner;
        Action call;
    };

    Ticket beginJob();
    void endJob(Entry answer);

    std::mutex mutex_;
    std::condition_variable idle_;
    std::vector<Entry> entries_;
    Ticket nextTicket_ = 0;
    int runningJobs_ = 0;
};

Dispatcher& dispatcher();

}  // namespace pellora
