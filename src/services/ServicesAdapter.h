// The services as the foundation and the board see them.
#pragma once

#include "foundation/ports/ServicesPort.h"
#include "platform/reporting/CrashReporter.h"
#include "services/AppManager.h"
#include "services/ads/AdsManager.h"

namespace pellora {

// Passes each call on to the façade, the crash reporter or the ads manager, and keeps no state of
// its own. The target is looked up at the time of the call, so building an adapter does not yet
// create the façade. Calls that go to the façade must come from the main thread, as it demands.
class ServicesAdapter final : public ServicesPort {
    // The answer arrives before this returns, since the start-up runs to its end within the call.
    void appStartUp(std::function<void(int)> done) override { appManager().appStartUp(done); }
    void currentScene(const std::string& label) override { appManager().currentScene(label); }
    bool isDeveloper() override { return appManager().isDeveloper(); }
    void userSessionStarts() override { appManager().userSessionStarts(); }
    void updateUserProfile(std::shared_ptr<UserProfile> profile, bool doUpdate) override {
        appManager().updateUserProfile(std::move(profile), doUpdate);
    }

    void logAnalyticsEvent(const std::string& name, bool toAttribution, bool toAnalytics,
                           const EventParams& extra) override {
        appManager().logAnalyticsEvent(name, toAttribution, toAnalytics, extra);
    }
    EventParams createAttributionEvent() override { return appManager().createAttributionEvent(); }
    void sendAttributionEvent(const std::string& name, const EventParams& params) override {
        appManager().sendAttributionEvent(name, params);
    }
    void sendAnalyticsEvent(const std::string& name, const EventParams& params) override {
        appManager().sendAnalyticsEvent(name, params);
    }
    void reportException(const std::exception& exception) override {
        // Goes straight to the crash reporter and leaves the façade out.
        platform::crashReporter().logException(exception);
    }

    // The banner and interstitial calls bypass the façade too.
    void showBanner() override { AdsManager::instance().showBanner(); }
    void destroyBanner() override { AdsManager::instance().destroyBanner(); }
    bool showInterstitial(const std::string& placement) override {
        return AdsManager::instance().showInterstitial(placement);
    }
};

}  // namespace pellora
