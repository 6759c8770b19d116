/*
 * Counts spent events per key in buckets that drain at a steady rate. No timer is needed, because
 * whoever looks at a bucket first lowers it by the time that has passed. wait, spend and claim
 * take the mutex, take goes through claim, and the private helpers rely on the lock being held. A
 * key without a bucket counts as having spent nothing, which is why prune may erase those drained
 * to zero.
 */
#include "server/RateLimits.h"

#include <algorithm>
#include <cmath>

namespace pellora::server {

double RateLimit::refilled(Bucket& bucket, Clock::time_point now) const {
    const double perSecond = static_cast<double>(budget_.count) / static_cast<double>(budget_.window.count());
    const double elapsed = std::chrono::duration<double>(now - bucket.at).count();
    bucket.spent = std::max(0.0, bucket.spent - std::max(0.0, elapsed) * perSecond);
    bucket.at = now;
    return bucket.spent;
}

std::chrono::seconds RateLimit::waitFor(const Bucket& bucket) const {
    // With 10 events per 60 seconds and 9.5 spent, one more is 0.5 over; at 6 seconds an event
    // that is a wait of 3 seconds.
    const double over = bucket.spent + 1 - budget_.count;
    if (over <= 0) return std::chrono::seconds(0);
    const double secondsPerEvent = static_cast<double>(budget_.window.count()) / budget_.count;
    return std::chrono::seconds(std::max<long long>(1, std::llround(std::ceil(over * secondsPerEvent))));
}

std::chrono::seconds RateLimit::wait(const std::string& key, Clock::time_point now) {
    const std::lock_guard lock(mutex_);
    const auto found = buckets_.find(key);
    if (found == buckets_.end()) return std::chrono::seconds(0);
    refilled(found->second, now);
    return waitFor(found->second);
}

void RateLimit::spend(const std::string& key, Clock::time_point now) {
    const std::lock_guard lock(mutex_);
    prune(now);
    Bucket& bucket = buckets_.try_emplace(key, Bucket{0, now}).first->second;
    bucket.spent = refilled(bucket, now) + 1;
}

std::chrono::seconds RateLimit::take(const std::string& key, Clock::time_point now) {
    return claim(key, now).wait;
}

RateLimit::Claim RateLimit::claim(const std::string& key, Clock::time_point now) {
    const std::lock_guard lock(mutex_);
    prune(now);
    Bucket& bucket = buckets_.try_emplace(key, Bucket{0, now}).first->second;
    const double spent = refilled(bucket, now);
    const std::chrono::seconds wait = waitFor(bucket);
    // A refused claim adds nothing, so asking again does not lengthen the wait.
    if (wait.count() == 0) bucket.spent += 1;
    return {wait, static_cast<int>(std::lround(spent))};
}

void RateLimit::prune(Clock::time_point now) {
    if (buckets_.size() < pruneAt_) return;
    for (auto each = buckets_.begin(); each != buckets_.end();) {
        each = refilled(each->second, now) == 0 ? buckets_.erase(each) : std::next(each);
    }
    // Twice what is still in use, so a steady crowd does not prune on every call.
    pruneAt_ = std::max<std::size_t>(1024, buckets_.size() * 2);
}

}  // namespace pellora::server
