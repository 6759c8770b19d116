// Counts what each address and each player has spent of its budgets, in this process's memory.
#pragma once

#include <chrono>
#include <mutex>
#include <string>
#include <unordered_map>

#include "server/Config.h"

namespace pellora::server {

/// One budget for many keys, as a bucket per key that refills steadily. Safe to share between threads.
class RateLimit {
public:
    using Clock = std::chrono::steady_clock;

    explicit RateLimit(Budget budget) : budget_(budget) {}

    /// How long until `key` may spend one more; zero when it may now.
    std::chrono::seconds wait(const std::string& key, Clock::time_point now = Clock::now());
    void spend(const std::string& key, Clock::time_point now = Clock::now());
    /// Spends one if it may, else says how long to wait.
    std::chrono::seconds take(const std::string& key, Clock::time_point now = Clock::now());

    struct Claim {
        /// Zero when one was spent.
        std::chrono::seconds wait;
        /// What `key` had spent before, to the nearest whole event.
        int spent;
    };
    /// As `take`, also saying how much of the budget was already spent.
    Claim claim(const std::string& key, Clock::time_point now = Clock::now());

private:
    struct Bucket {
        double spent = 0;
        Clock::time_point at;
    };

    double refilled(Bucket& bucket, Clock::time_point now) const;
    std::chrono::seconds waitFor(const Bucket& bucket) const;
    /// Forgets the keys whose buckets are full again, so memory follows recent use only.
    void prune(Clock::time_point now);

    Budget budget_;
    std::mutex mutex_;
    std::unordered_map<std::string, Bucket> buckets_;
    std::size_t pruneAt_ = 1024;
};

/// Every budget of the server, by what it counts.
struct RateLimits {
    explicit RateLimits(const Limits& limits)
        : newIdsPerAddress(limits.newIdsPerAddress),
          writesPerPlayer(limits.writesPerPlayer),
          writesPerAddress(limits.writesPerAddress),
          wrongSecretsPerPlayer(limits.wrongSecretsPerPlayer),
          wrongSecretsPerAddress(limits.wrongSecretsPerAddress),
          fairSharePerAddress(limits.fairSharePerAddress) {}

    RateLimit newIdsPerAddress;
    RateLimit writesPerPlayer;
    RateLimit writesPerAddress;
    RateLimit wrongSecretsPerPlayer;
    RateLimit wrongSecretsPerAddress;
    RateLimit fairSharePerAddress;
};

}  // namespace pellora::server
