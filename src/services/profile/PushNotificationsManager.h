// Registers the device for push messages, and looks up the player's country.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace pellora {

class PushNotificationsManager : public Component {
public:
    static inline Handle<PushNotificationsManager> instance;
    /// The preference that exists once the player has been placed in a US state with privacy rules.
    static constexpr const char* ccpaKey = "CCPA";

    /// Asks for the permission and starts listening.
    void init();
    /// Sets the current profile's country when the answer comes; the next save stores it.
    void getIPLocation();
    /// True while the country is unknown and there is a network to ask.
    static bool needsLocation();

private:
    void onCreate() override;
    void onTokenReceived(const std::string& token);
};

}  // namespace pellora
