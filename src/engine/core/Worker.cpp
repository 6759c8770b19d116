/*
 * Queues jobs under one mutex and lets up to `threadLimit_` threads, started on demand, take them
 * from the front. Queuing a job calls `beginJob` on the dispatcher, and `endJob` follows once the
 * job has run or been dropped. One condition variable wakes both idle threads and callers of
 * `wait`.
 */
#include "engine/core/Worker.h"

#include "engine/core/Log.h"

namespace pellora {

Worker::Worker(AtEnd atEnd, int threadCount) : atEnd_(atEnd), threadLimit_(threadCount) {}

Worker::~Worker() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
        if (atEnd_ == AtEnd::Drop) {
            for (; !queue_.empty(); queue_.pop_front()) dispatcher_.endJob({});
        }
    }
    changed_.notify_all();
    for (std::thread& thread : threads_) thread.join();
}

void Worker::wait() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return unfinished_ == 0; });
}

void Worker::enqueue(Lifetime owner, Action work, Action answer) {
    const std::lock_guard lock(mutex_);
    queue_.push_back({std::move(work), {dispatcher_.beginJob(), std::move(owner), std::move(answer)}});
    // `unfinished_` counts queued and running jobs: with one busy thread, a second job gives 2 > 1
    // and starts another, while an idle thread is reused.
    if (++unfinished_ > threads_.size() && threads_.size() < threadLimit_) {
        threads_.emplace_back([this] { serve(); });
    }
    changed_.notify_all();
}

void Worker::serve() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        // Stopping alone does not end a thread; jobs still queued are run first.
        if (queue_.empty()) return;
        Job job = std::move(queue_.front());
        queue_.pop_front();

        lock.unlock();
        guarded(job.work);
        job.work = nullptr;
        dispatcher_.endJob(std::move(job.answer));
        lock.lock();

        --unfinished_;
        changed_.notify_all();
    }
}

}  // namespace pellora
