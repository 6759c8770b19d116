// The remote config as one JSON object, from a web server or a file.
#pragma once

#include "platform/config/RemoteConfig.h"

namespace pellora::platform {

class JsonRemoteConfig final : public RemoteConfig {
public:
    void fetch(Lifetime owner, OnAnswer<Values> then) override;
};

}  // namespace pellora::platform
