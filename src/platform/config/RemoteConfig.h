// Values that the maker can change without a new release.
#pragma once

#include <map>

#include "engine/core/Port.h"
#include "platform/Answer.h"

namespace pellora::platform {

class RemoteConfig {
public:
    /// By key. A value that is not a text is given as its JSON.
    using Values = std::map<std::string, std::string>;

    virtual ~RemoteConfig() = default;

    /// Fetches every value afresh, never from a cache. Keys that are not set are absent: the caller lays the
    /// answer over its own defaults. Fails while the device is offline.
    virtual void fetch(Lifetime owner, OnAnswer<Values> then) = 0;
};

/// Reads the setting `remoteConfigUrl`, else `remote-config.json` in the data folder, else has no values.
inline RemoteConfig& remoteConfig() {
    return port<RemoteConfig>();
}

}  // namespace pellora::platform
