// A fixed set of database connections, each with its worker thread, fed from one bounded queue in two lines.
#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "server/Database.h"

namespace pellora::server {

/// Work for one connection. `run` gets none when the database cannot be reached before the deadline.
struct Job {
    Clock::time_point deadline;
    std::function<void(Connection* connection)> run;
    /// Asked of an address beyond its fair share: it waits behind every other job, and only a few of the
    /// connections work on such jobs.
    bool surplus = false;
    /// Called in place of `run` when a surplus job that was waiting makes room for one that is not.
    std::function<void()> refuse;
};

/// Never holds more than `size` connections nor more than `queueLength` waiting jobs: a full queue refuses at
/// once rather than letting work pile up, and refuses surplus first, so that a few busy addresses cannot
/// crowd out everyone else.
class Pool {
public:
    /// At most `surplusSize` of the connections work on surplus jobs at once.
    Pool(std::string conninfo, SessionLimits limits, int size, int queueLength, int surplusSize);
    /// Finishes what was queued.
    ~Pool();
    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;

    /// False when the queue is full; the job is then not run.
    bool submit(Job job);
    /// False for a while after a connection attempt failed, so callers may go elsewhere.
    bool reachable() const;

private:
    void work();
    /// The next job that a worker may take, if any; under the lock.
    std::deque<Job>* nextLine();
    Connection* connected(std::unique_ptr<Connection>& connection, Clock::time_point deadline);

    const std::string conninfo_;
    const SessionLimits limits_;
    const std::size_t queueLength_;
    std::mutex mutex_;
    std::condition_variable ready_;
    std::deque<Job> queue_;
    std::deque<Job> surplus_;
    const int surplusWorkers_;
    int surplusRunning_ = 0;
    int idle_ = 0;
    bool stopping_ = false;
    std::atomic<Clock::rep> unreachableUntil_{0};
    std::vector<std::thread> workers_;
};

}  // namespace pellora::server
