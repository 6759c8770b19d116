// A fixed set of database connections, each with its worker thread, fed from one bounded queue in several
// lines.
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
    /// How much of its address's fair share was spent before this job, in whole requests. Jobs of addresses
    /// that have spent less go first, so that a player who seldom asks does not wait behind an address that
    /// has just spent its share.
    int spent = 0;
    /// Asked of an address beyond its fair share: it waits behind every other job, and only a few of the
    /// connections work on such jobs.
    bool surplus = false;
    /// Called in place of `run` when a job that was waiting makes room for one of a line further ahead.
    std::function<void()> refuse;
};

/// Never holds more than `size` connections nor more than `queueLength` waiting jobs: a full queue refuses at
/// once rather than letting work pile up, and refuses what waits furthest back first, so that a few busy
/// addresses cannot crowd out everyone else.
class Pool {
public:
    /// At most `surplusSize` of the connections work on surplus jobs at once. Jobs within the share wait in
    /// `shareLines` lines, by what their address had spent: the last line also takes those that spent more.
    Pool(std::string conninfo, SessionLimits limits, int size, int queueLength, int surplusSize,
         int shareLines);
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
    /// The line that `job` waits in; the last is the surplus's.
    std::size_t lineOf(const Job& job) const;
    /// The next job that a worker may take, if any; under the lock.
    std::deque<Job>* nextLine();
    Connection* connected(std::unique_ptr<Connection>& connection, Clock::time_point deadline);

    const std::string conninfo_;
    const SessionLimits limits_;
    const std::size_t queueLength_;
    std::mutex mutex_;
    std::condition_variable ready_;
    /// The lines within the share, ahead first, then the surplus.
    std::vector<std::deque<Job>> lines_;
    std::size_t waiting_ = 0;
    const int surplusWorkers_;
    int surplusRunning_ = 0;
    int idle_ = 0;
    bool stopping_ = false;
    std::atomic<Clock::rep> unreachableUntil_{0};
    std::vector<std::thread> workers_;
};

}  // namespace pellora::server
