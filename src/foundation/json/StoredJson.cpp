#include "foundation/json/StoredJson.h"

#include <fmt/core.h>

#include "engine/core/Log.h"
#include "platform/reporting/CrashReporter.h"

namespace pellora {

void logRepairs(std::string_view what, const std::vector<JsonRepair>& repairs) {
    for (const JsonRepair& repair : repairs) {
        const std::string line = fmt::format("{}: the field {} cannot be read and takes its default: {}",
                                             what, repair.field, repair.reason);
        logWarning("{}", line);
        // A player's game logs nothing, and stored records are read before a developer's turns its log on:
        // the crash reports keep what was given up where support can find it.
        if (auto* reporter = connectedPort<platform::CrashReporter>()) reporter->log(line);
    }
}

void logUnreadable(std::string_view what) {
    logWarning("{} cannot be read and is not used", what);
}

}  // namespace pellora
