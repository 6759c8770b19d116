// The record of what the game would have told the outside world. For the main thread.
#pragma once

#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Port.h"

namespace pellora::platform {

class EventLog {
public:
    virtual ~EventLog() = default;

    /// `params` is a JSON object, or null for none. Never put a secret in it.
    virtual void record(std::string_view service, std::string_view name, const nlohmann::json& params) = 0;
};

inline EventLog& eventLog() {
    return port<EventLog>();
}

}  // namespace pellora::platform
