// Work off the main thread.
#pragma once

#include <atomic>
#include <deque>
#include <optional>
#include <thread>
#include <type_traits>

#include "engine/core/Dispatcher.h"

namespace pellora {

/// Runs jobs on threads of its own; with one thread, strictly in the order in which they were given.
/// A job must not touch the scene tree or other main-thread state. It needs a running `Engine`.
class Worker {
public:
    /// What becomes of the jobs that have not begun when the worker is destroyed.
    enum class AtEnd { Finish, Drop };

    explicit Worker(AtEnd atEnd, int threadCount = 1);
    ~Worker();

    void run(Action job) { enqueue({}, std::move(job), {}); }

    /// Runs `job` here, then hands its result to `then` on the main thread if `owner` is still there.
    /// A job that throws gives no answer, so one that can fail returns its failure.
    template <class Job, class Then>
    void run(Lifetime owner, Job job, Then then) {
        auto result = std::make_shared<std::optional<std::invoke_result_t<Job&>>>();
        enqueue(
            std::move(owner), [result, job = std::move(job)]() mutable { result->emplace(job()); },
            [result, then = std::move(then)]() mutable {
                if (*result) then(std::move(**result));
            });
    }

    /// Blocks until every job given so far has run.
    void wait();

    /// True once the worker is being destroyed. Long jobs poll it so that quitting never hangs.
    bool stopping() const { return stopping_; }

private:
    struct Job {
        Action work;
        Dispatcher::Entry answer;
    };

    void enqueue(Lifetime owner, Action work, Action answer);
    void serve();

    Dispatcher& dispatcher_ = dispatcher();
    AtEnd atEnd_;
    size_t threadLimit_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Job> queue_;
    size_t unfinished_ = 0;
    std::atomic<bool> stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace pellora
