// Tells the maker what players do.
#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Port.h"
#include "platform/Scalar.h"

namespace pellora::platform {

class Analytics {
public:
    using Params = std::vector<std::pair<std::string, Scalar>>;

    /// Events to which the service gives a meaning of its own.
    static constexpr std::string_view earnVirtualCurrencyEvent = "earn_virtual_currency";
    static constexpr std::string_view purchaseEvent = "purchase";

    virtual ~Analytics() = default;

    virtual void setUserId(std::string_view userId) = 0;
    virtual void logEvent(std::string_view name, const Params& params) = 0;
    void logEvent(std::string_view name) { logEvent(name, {}); }
};

/// Writes each event to the event log, under the service "analytics".
inline Analytics& analytics() {
    return port<Analytics>();
}

}  // namespace pellora::platform
