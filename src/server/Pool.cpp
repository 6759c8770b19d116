#include "server/Pool.h"

#include <algorithm>

#include "server/FailureLog.h"

namespace pellora::server {

namespace {

/// How long a failed connection attempt keeps the pool marked as unreachable.
constexpr std::chrono::seconds retryAfterFailure{2};

}  // namespace

Pool::Pool(std::string conninfo, SessionLimits limits, int size, int queueLength, int surplusSize)
    : conninfo_(std::move(conninfo)),
      limits_(std::move(limits)),
      queueLength_(queueLength),
      surplusWorkers_(std::clamp(surplusSize, 1, size)) {
    for (int i = 0; i < size; ++i) workers_.emplace_back([this] { work(); });
}

Pool::~Pool() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    ready_.notify_all();
    for (std::thread& worker : workers_) worker.join();
}

bool Pool::submit(Job job) {
    Job displaced;
    {
        const std::lock_guard lock(mutex_);
        // A job that an idle worker takes at once does not wait in the queue.
        const std::size_t waiting = queue_.size() + surplus_.size() + 1;
        if (stopping_) return false;
        if (waiting > queueLength_ + static_cast<std::size_t>(idle_)) {
            if (job.surplus || surplus_.empty()) return false;
            displaced = std::move(surplus_.back());
            surplus_.pop_back();
        }
        (job.surplus ? surplus_ : queue_).push_back(std::move(job));
    }
    ready_.notify_one();
    if (displaced.refuse) displaced.refuse();
    return true;
}

std::deque<Job>* Pool::nextLine() {
    if (!queue_.empty()) return &queue_;
    if (!surplus_.empty() && (surplusRunning_ < surplusWorkers_ || stopping_)) return &surplus_;
    return nullptr;
}

bool Pool::reachable() const {
    return Clock::now().time_since_epoch().count() >= unreachableUntil_.load();
}

Connection* Pool::connected(std::unique_ptr<Connection>& connection, Clock::time_point deadline) {
    if (connection && connection->healthy()) return connection.get();
    connection.reset();
    try {
        // At most half the request's time, so that what is left may go to another database.
        const Clock::time_point giveUp = std::min(deadline, Clock::now() + limits_.statementTimeout / 2);
        connection = std::make_unique<Connection>(conninfo_, limits_, giveUp);
        return connection.get();
    } catch (const LinkFailed& failure) {
        logFailure("database-connect", failure.what());
    } catch (const DeadlinePassed&) {
        logFailure("database-connect", "no answer before the deadline");
    } catch (const SqlError& failure) {
        logFailure("database-connect", failure.what());
    }
    connection.reset();
    unreachableUntil_ = (Clock::now() + retryAfterFailure).time_since_epoch().count();
    return nullptr;
}

void Pool::work() {
    std::unique_ptr<Connection> connection;
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            ++idle_;
            ready_.wait(lock, [this] { return stopping_ || nextLine(); });
            --idle_;
            std::deque<Job>* line = nextLine();
            if (!line) return;
            job = std::move(line->front());
            line->pop_front();
            if (job.surplus) ++surplusRunning_;
        }
        Connection* link = Clock::now() < job.deadline ? connected(connection, job.deadline) : nullptr;
        try {
            job.run(link);
        } catch (const std::exception& failure) {
            logFailure("worker", failure.what());
        }
        if (job.surplus) {
            {
                const std::lock_guard lock(mutex_);
                --surplusRunning_;
            }
            // A surplus job may have waited for this worker's share alone.
            ready_.notify_one();
        }
    }
}

}  // namespace pellora::server
