// Finds out roughly where the player is.
#pragma once

#include "engine/core/Port.h"
#include "platform/Answer.h"

namespace pellora::platform {

class IpLocation {
public:
    virtual ~IpLocation() = default;

    /// Answers the body of the service's reply, unchecked. A good one is a JSON object with the English names
    /// "country" and "regionName". Fails while the device is offline.
    virtual void lookUp(Lifetime owner, OnAnswer<std::string> then) = 0;
};

/// Asks the setting `ipLookupUrl` with `ipLookupKey`. Without one it answers the settings `country` and
/// `region`, else the country of the system's locale, and fails if that names none.
inline IpLocation& ipLocation() {
    return port<IpLocation>();
}

}  // namespace pellora::platform
