// Tells which advertisement brought a player, and what that player has been worth since.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Port.h"

namespace pellora::platform {

class Attribution {
public:
    using Params = std::vector<std::pair<std::string, std::string>>;
    /// Where an install or an opening came from: "af_status" ("Organic" when from no advertisement),
    /// "media_source", "campaign", "af_siteid". Any of them may be absent.
    using Data = std::map<std::string, std::string>;

    struct Options {
        std::string developerKey;
        std::string customerUserId;
        /// Whether the service watches the store and reports its revenue by itself.
        bool observePurchases = false;
        bool sandbox = false;
        bool debug = false;
    };

    struct AdRevenue {
        std::string monetizationNetwork;
        std::string mediationNetwork;
        std::string currency;
        double amount = 0;
        Params params;
    };

    virtual ~Attribution() = default;

    /// Answered by `conversionDataReceived` or `conversionDataFailed`.
    virtual void start(const Options& options) = 0;
    /// The service's own id of this install.
    virtual std::string installId() = 0;

    /// These are accepted before `start` too.
    virtual void sendEvent(std::string_view name, const Params& params) = 0;
    virtual void logAdRevenue(const AdRevenue& revenue) = 0;
    /// A line for the service's own log, which is kept only in debug mode.
    virtual void debugLog(std::string_view line) = 0;

    Event<const Data&> conversionDataReceived;
    Event<const std::string&> conversionDataFailed;
    /// The app was opened through a campaign's link.
    Event<const Data&> appOpenAttributionReceived;
    Event<const std::string&> appOpenAttributionFailed;
};

/// Writes each event to the event log, under the service "attribution". Every install is organic.
inline Attribution& attribution() {
    return port<Attribution>();
}

}  // namespace pellora::platform
