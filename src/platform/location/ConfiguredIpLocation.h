// The player's place, from the web service or the names in the settings, or else from the system's locale.
#pragma once

#include "platform/location/IpLocation.h"

namespace pellora::platform {

class ConfiguredIpLocation final : public IpLocation {
public:
    void lookUp(Lifetime owner, OnAnswer<std::string> then) override;
};

}  // namespace pellora::platform
