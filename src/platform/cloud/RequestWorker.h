// The thread on which a cloud driver serves the game's requests, one at a time.
#pragma once

#include <chrono>
#include <exception>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Worker.h"
#include "platform/Answer.h"
#include "platform/cloud/Deadline.h"
#include "platform/device/Device.h"

namespace pellora::platform {

/// Each request's time limit runs from the moment of asking, so requests that queue up behind a dead server
/// fail together and not one after another. Declare it after whatever its jobs use, so that it finishes them
/// first.
class RequestWorker {
public:
    explicit RequestWorker(std::chrono::milliseconds timeLimit) : timeLimit_(timeLimit) {}
    /// Gives the requests that are still waiting a moment to reach the server.
    ~RequestWorker() { cutoff_ = Deadline::Clock::now() + graceAtQuit; }
    RequestWorker(const RequestWorker&) = delete;
    RequestWorker& operator=(const RequestWorker&) = delete;

    /// Runs `job` on the worker and answers with its value, or with what it threw; `failed` is called there
    /// first with what it threw.
    template <class Job, class Then, class Failed>
    void submit(Job job, Lifetime owner, Then then, Failed failed) {
        using Result = Answer<std::invoke_result_t<Job&>>;
        worker_.run(
            std::move(owner),
            [job = std::move(job), failed = std::move(failed)]() mutable {
                try {
                    return Result::success(job());
                } catch (const std::exception& failure) {
                    failed();
                    logWarning("Cloud documents: {}", failure.what());
                    return Result::failure(failure.what());
                }
            },
            [then = std::move(then)](const Result& result) {
                if (then) then(result);
            });
    }

    template <class Job, class Then>
    void submit(Job job, Lifetime owner, Then then) {
        submit(std::move(job), std::move(owner), std::move(then), [] {});
    }

    /// Submits a job that needs the network: it gets its deadline, and fails at once when the device was
    /// offline at the moment of asking.
    template <class Job, class Then, class Failed>
    void request(Job job, Lifetime owner, Then then, Failed failed) {
        submit(
            [job = std::move(job), offline = !device().reachable(),
             deadline = Deadline(timeLimit_, cutoff_)] {
                if (offline) throw std::runtime_error(offlineError);
                return job(deadline);
            },
            std::move(owner), std::move(then), std::move(failed));
    }

    template <class Job, class Then>
    void request(Job job, Lifetime owner, Then then) {
        request(std::move(job), std::move(owner), std::move(then), [] {});
    }

private:
    static constexpr std::chrono::seconds graceAtQuit{1};

    std::chrono::milliseconds timeLimit_;
    Deadline::Cutoff cutoff_{Deadline::Clock::time_point::max()};
    Worker worker_{Worker::AtEnd::Finish};
};

}  // namespace pellora::platform
