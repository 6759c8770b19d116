// Collects what the maker needs to understand a failure on a player's device.
#pragma once

#include <exception>
#include <string_view>

#include "engine/core/Port.h"

namespace pellora::platform {

class CrashReporter {
public:
    virtual ~CrashReporter() = default;

    virtual void setUserId(std::string_view userId) = 0;
    virtual void setCustomKey(std::string_view key, std::string_view value) = 0;
    virtual void log(std::string_view line) = 0;
    /// Reports an exception that the app survived.
    virtual void logException(const std::exception& exception) = 0;
};

/// Writes each report to the event log, under the service "crash".
inline CrashReporter& crashReporter() {
    return port<CrashReporter>();
}

}  // namespace pellora::platform
