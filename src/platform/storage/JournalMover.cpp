/*
 * Runs checkpoints and journal restarts on a worker thread. Requests raise one counter; the worker
 * copies it into a second as it begins and a third as it ends, all under one mutex and signalled
 * through one condition variable.
 */
#include "platform/storage/JournalMover.h"

#include "engine/core/Log.h"

namespace pellora::platform {

JournalMover::JournalMover(const std::filesystem::path& file)
    : connection_(file), thread_([this] { serve(); }) {}

JournalMover::~JournalMover() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void JournalMover::request() {
    {
        const std::lock_guard lock(mutex_);
        if (asked_ > begun_) return;
        ++asked_;
    }
    changed_.notify_all();
}

bool JournalMover::moveNow() {
    std::unique_lock lock(mutex_);
    // A checkpoint already under way may miss the latest commits, so a further one is asked for:
    // with asked_ and begun_ both 3, this waits until ended_ reaches 4.
    if (asked_ == begun_) ++asked_;
    const std::uint64_t awaited = asked_;
    changed_.notify_all();
    changed_.wait(lock, [&] { return ended_ >= awaited || stopping_; });
    return ended_ >= awaited && lastMoved_;
}

void JournalMover::serve() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return asked_ > begun_ || stopping_; });
        if (stopping_) return;
        begun_ = asked_;
        // The lock is dropped for the disk work, so that request() can return meanwhile.
        lock.unlock();
        bool moved = false;
        try {
            moved = connection_.checkpoint() && connection_.restartJournal();
        } catch (const std::exception& error) {
            logWarning("Cannot move a store's journal into its file: {}", error.what());
        }
        lock.lock();
        ended_ = begun_;
        lastMoved_ = moved;
        changed_.notify_all();
    }
}

}  // namespace pellora::platform
