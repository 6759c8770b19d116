#include "devtools/utilities/SimpleProfiler.h"

#include <map>

#include "engine/core/AppLocal.h"
#include "engine/core/Log.h"
#include "engine/time/Clocks.h"

namespace pellora::SimpleProfiler {

namespace {
struct Spans {
    /// When each running span started, by the wall clock: the other two stand still within a frame.
    std::map<std::string, DateTime> timers;
};
}  // namespace

void StartProfile(const std::string& tag) {
    appLocal<Spans>().timers[tag] = clocks().utcNow();
}

void StopProfile(const std::string& tag) {
    const auto span = appLocal<Spans>().timers.extract(tag);
    if (!span) return logWarning("[Profiler] Tried to stop profile for unknown tag '{}'", tag);
    logInfo(" [Profiler] '{}' took {:.4f} seconds", tag, (clocks().utcNow() - span.mapped()).totalSeconds());
}

}  // namespace pellora::SimpleProfiler
