/*
 * Thins out failure lines on standard error by the text of their kind and writes notices without a
 * limit; one mutex guards the counts and keeps lines from different threads apart.
 */
#include "server/FailureLog.h"

#include <chrono>
#include <cstdio>
#include <map>
#include <mutex>

namespace pellora::server {

namespace {

constexpr std::chrono::seconds quietFor{60};

struct Kind {
    std::chrono::steady_clock::time_point lastWritten;
    long suppressed = 0;
    bool written = false;
};

std::mutex mutex;
std::map<std::string, Kind, std::less<>> kinds;

}  // namespace

void logFailure(const std::string& kind, const std::string& detail) {
    const auto now = std::chrono::steady_clock::now();
    const std::lock_guard lock(mutex);
    Kind& seen = kinds[kind];
    // Five failures of a kind within ten seconds write one line and count four. The next one after
    // the minute is written with "and 4 more", and the count starts again.
    if (seen.written && now - seen.lastWritten < quietFor) {
        ++seen.suppressed;
        return;
    }
    if (seen.suppressed > 0) {
        std::fprintf(stderr, "pellora-server: %s: %s (and %ld more in the last minute)\n", kind.c_str(),
                     detail.c_str(), seen.suppressed);
    } else {
        std::fprintf(stderr, "pellora-server: %s: %s\n", kind.c_str(), detail.c_str());
    }
    std::fflush(stderr);
    seen = Kind{now, 0, true};
}

void logNotice(const std::string& text) {
    const std::lock_guard lock(mutex);
    std::fprintf(stderr, "pellora-server: %s\n", text.c_str());
    std::fflush(stderr);
}

}  // namespace pellora::server
