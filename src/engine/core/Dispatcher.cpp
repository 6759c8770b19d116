/*
 * Carries calls from other threads to the thread that drains, through one list under one mutex. A
 * post takes its ticket at once and a job takes one when it begins, both from the same counter, so
 * sorting by ticket restores the order of asking.
 */
#include "engine/core/Dispatcher.h"

#include <algorithm>

#include "engine/core/AppLocal.h"
#include "engine/core/Log.h"

namespace pellora {

void Dispatcher::post(Lifetime owner, Action call) {
    const std::lock_guard lock(mutex_);
    entries_.push_back({nextTicket_++, std::move(owner), std::move(call)});
}

void Dispatcher::drain() {
    std::vector<Entry> due;
    {
        // Only the swap happens under the lock, so a running call can post again without deadlock;
        // its entry waits for the next drain.
        const std::lock_guard lock(mutex_);
        due.swap(entries_);
    }
    std::sort(due.begin(), due.end(), [](const Entry& a, const Entry& b) { return a.ticket < b.ticket; });
    for (const Entry& entry : due) {
        // The owner is asked just before its own call, because an earlier call in the same batch
        // may have destroyed it.
        if (entry.call && entry.owner.alive()) guarded(entry.call);
    }
}

void Dispatcher::waitForWorkers() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return runningJobs_ == 0; });
}

Dispatcher::Ticket Dispatcher::beginJob() {
    const std::lock_guard lock(mutex_);
    ++runningJobs_;
    return nextTicket_++;
}

void Dispatcher::endJob(Entry answer) {
    const std::lock_guard lock(mutex_);
    // The answer is queued before the count drops, so once the wait for workers ends, the next
    // drain finds it.
    if (answer.call) entries_.push_back(std::move(answer));
    if (--runningJobs_ == 0) idle_.notify_all();
}

Dispatcher& dispatcher() {
    return appLocal<Dispatcher>();
}

}  // namespace pellora
