// Messages that the maker sends to this device.
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Port.h"
#include "platform/Answer.h"

namespace pellora::platform {

struct PushMessage {
    std::string from;
    std::string title;
    std::string body;
};

class Push {
public:
    virtual ~Push() = default;

    /// Asks the system whether the app may show notifications. A refusal is a failure.
    virtual void requestPermission(Lifetime owner, OnOutcome then) = 0;
    /// Registers the device: `tokenReceived` follows, and `messageReceived` from then on.
    virtual void start() = 0;

    /// The address of this device. Whoever knows it can send messages here, so it is never logged.
    Event<const std::string&> tokenReceived;
    Event<const PushMessage&> messageReceived;
};

/// Makes up a token, and takes each `inbox/*.json` in the data folder as a message, which it then deletes.
inline Push& push() {
    return port<Push>();
}

}  // namespace pellora::platform
