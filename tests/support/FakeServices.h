// Stands in for the app services and notes what it is asked.
#pragma once

#include <string>
#include <vector>

#include "foundation/ports/ServicesPort.h"
#include "foundation/ports/SpecialLogPort.h"
#include "foundation/state/Constants.h"
#include "foundation/store/DatabaseManager.h"

namespace pellora {

// Analytics and attribution events go to separate lists and the banner to a flag, while most other
// requests become text in calls.
class FakeServices : public ServicesPort {
public:
    struct SentEvent {
        std::string name;
        EventParams params;
    };

    /// The calls without a list of their own, as "name" or "name argument".
    std::vector<std::string> calls;
    std::vector<SentEvent> attributionEvents;
    std::vector<SentEvent> analyticsEvents;
    bool bannerShown = false;
    bool developer = false;
    /// Runs inside `userSessionStarts`.
    Action onSessionStart;

    // Reports success before returning, so the caller's continuation runs inside this call and
    // start-up needs no extra frames.
    void appStartUp(std::function<void(int)> done) override {
        calls.emplace_back("appStartUp");
        done(Constants::Success);
    }
    void currentScene(const std::string& label) override { calls.push_back("currentScene " + label); }
    bool isDeveloper() override { return developer; }
    // The call is noted before the hook runs, so the hook already finds it in calls.
    void userSessionStarts() override {
        calls.emplace_back("userSessionStarts");
        if (onSessionStart) onSessionStart();
    }
    // Saves at once whatever the update flag says, and leaves no entry in calls. A test sees the
    // effect in the stored profile.
    void updateUserProfile(std::shared_ptr<UserProfile> profile, bool /*doUpdate*/) override {
        DatabaseManager::SaveUserProfile(std::move(profile));
    }

    // The two flags are independent: an event can land in both lists, in one or in neither. It
    // passes through the send methods, so it is stored just like an event sent directly.
    void logAnalyticsEvent(const std::string& name, bool toAttribution, bool toAnalytics,
                           const EventParams& extra) override {
        if (toAttribution) sendAttributionEvent(name, extra);
        if (toAnalytics) sendAnalyticsEvent(name, extra);
    }
    EventParams createAttributionEvent() override { return {}; }
    void sendAttributionEvent(const std::string& name, const EventParams& params) override {
        attributionEvents.push_back({name, params});
    }
    void sendAnalyticsEvent(const std::string& name, const EventParams& params) override {
        analyticsEvents.push_back({name, params});
    }
    // Keeps only the message, so an exception saying "No vibrator" becomes "reportException No
    // vibrator".
    void reportException(const std::exception& exception) override {
        calls.push_back(std::string("reportException ") + exception.what());
    }

    void showBanner() override { bannerShown = true; }
    void destroyBanner() override { bannerShown = false; }
    // Reports each interstitial as shown, so callers follow their success path.
    bool showInterstitial(const std::string& placement) override {
        calls.push_back("showInterstitial " + placement);
        return true;
    }
};

// Keeps the lines in the order they arrive, repeats included.
class FakeSpecialLog : public SpecialLogPort {
public:
    std::vector<std::string> lines;

    void AddSpecialLog(const std::string& line) override { lines.push_back(line); }
};

}  // namespace pellora
