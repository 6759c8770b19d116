#include "server/Pool.h"

#include <algorithm>

#include "server/FailureLog.h"

namespace pellora::server {

namespace {

/// How long a failed connection attempt keeps the pool marked as unreachable.
constexpr std::chrono::seconds retryAfterFailure{2};

}  // namespace

Pool::Pool(std::string conninfo, SessionLimits limits, int size, int queueLength)
    : conninfo_(std::move(conninfo)), limits_(std::move(limits)), queueLength_(queueLength) {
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
    {
        const std::lock_guard lock(mutex_);
        // A job that an idle worker takes at once does not wait in the queue.
        const std::size_t waiting = queue_.size() + 1;
        if (stopping_ || waiting > queueLength_ + static_cast<std::size_t>(idle_)) return false;
        queue_.push_back(std::move(job));
    }
    ready_.notify_one();
    return true;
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
            ready_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            --idle_;
            if (queue_.empty()) return;
            job = std::move(queue_.front());
            queue_.pop_front();
        }
        Connection* link = Clock::now() < job.deadline ? connected(connection, job.deadline) : nullptr;
        try {
            job.run(link);
        } catch (const std::exception& failure) {
            logFailure("worker", failure.what());
        }
    }
}

}  // namespace pellora::server
