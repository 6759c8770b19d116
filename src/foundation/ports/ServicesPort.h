// What the foundation and the board need of the app services.
#pragma once

#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Port.h"

namespace pellora {

struct UserProfile;

using EventParams = std::map<std::string, std::string>;

class ServicesPort {
public:
    virtual ~ServicesPort() = default;

    /// Runs the start-up steps and answers once, before it returns, with a status of `Constants`.
    virtual void appStartUp(std::function<void(int)> done) = 0;
    virtual void currentScene(const std::string& label) = 0;
    virtual bool isDeveloper() = 0;
    virtual void userSessionStarts() = 0;
    /// Stores the profile, and sends it to the cloud when that is due.
    virtual void updateUserProfile(std::shared_ptr<UserProfile> profile, bool doUpdate) = 0;

    virtual void logAnalyticsEvent(const std::string& name, bool toAttribution, bool toAnalytics,
                                   const EventParams& extra) = 0;
    /// The standard parameters of an attribution event.
    virtual EventParams createAttributionEvent() = 0;
    /// These two go straight to the service, with exactly the given parameters.
    virtual void sendAttributionEvent(const std::string& name, const EventParams& params) = 0;
    virtual void sendAnalyticsEvent(const std::string& name, const EventParams& params) = 0;
    virtual void reportException(const std::exception& exception) = 0;

    virtual void showBanner() = 0;
    virtual void destroyBanner() = 0;
    /// True when the ad rules allowed one and it was asked for.
    virtual bool showInterstitial(const std::string& placement) = 0;
};

inline ServicesPort& servicesPort() {
    return port<ServicesPort>();
}

}  // namespace pellora
