#include "server/Pool.h"

#include <algorithm>

#include "server/FailureLog.h"

namespace pellora::server {

namespace {

/// How long a failed connection attempt keeps the pool marked as unreachable.
constexpr std::chrono::seconds retryAfterFailure{2};
/// Lines enough to tell a player who seldom asks from one who asks all the time, whatever the share.
constexpr int mostShareLines = 16;

}  // namespace

Pool::Pool(std::string conninfo, SessionLimits limits, int size, int queueLength, int surplusSize,
           int shareLines)
    : conninfo_(std::move(conninfo)),
      limits_(std::move(limits)),
      queueLength_(queueLength),
      lines_(static_cast<std::size_t>(std::clamp(shareLines, 1, mostShareLines)) + 1),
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

std::size_t Pool::lineOf(const Job& job) const {
    const std::size_t surplusLine = lines_.size() - 1;
    if (job.surplus) return surplusLine;
    return std::min(static_cast<std::size_t>(std::max(job.spent, 0)), surplusLine - 1);
}

bool Pool::submit(Job job) {
    Job displaced;
    {
        const std::lock_guard lock(mutex_);
        if (stopping_) return false;
        const std::size_t line = lineOf(job);
        // A job that an idle worker takes at once does not wait in the queue.
        if (waiting_ + 1 > queueLength_ + static_cast<std::size_t>(idle_)) {
            // The newest job of the line furthest back makes room, if it waits behind this one.
            const auto behind =
                std::find_if(lines_.rbegin(), lines_.rend() - static_cast<std::ptrdiff_t>(line) - 1,
                             [](const std::deque<Job>& each) { return !each.empty(); });
            if (behind == lines_.rend() - static_cast<std::ptrdiff_t>(line) - 1) return false;
            displaced = std::move(behind->back());
            behind->pop_back();
            --waiting_;
        }
        lines_[line].push_back(std::move(job));
        ++waiting_;
    }
    ready_.notify_one();
    if (displaced.refuse) displaced.refuse();
    return true;
}

std::deque<Job>* Pool::nextLine() {
    for (std::size_t line = 0; line + 1 < lines_.size(); ++line) {
        if (!lines_[line].empty()) return &lines_[line];
    }
    std::deque<Job>& surplus = lines_.back();
    if (!surplus.empty() && (surplusRunning_ < surplusWorkers_ || stopping_)) return &surplus;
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
            --waiting_;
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
