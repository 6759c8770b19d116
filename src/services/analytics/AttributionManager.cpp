/*
 * Receives the attribution service's answers, copies where the player came from into the profile
 * and has the profile updated. Events queued through AddPendingEvent wait until conversion data
 * arrives and are then sent in the order they were added. Handlers are registered in onCreate and
 * the service is started in init, so onCreate has to run first for the answers to be heard.
 */
#include "services/analytics/AttributionManager.h"

#include <utility>

#include "foundation/core/Singleton.h"
#include "foundation/json/Json.h"
#include "platform/Settings.h"
#include "platform/reporting/Attribution.h"
#include "services/AppManager.h"
#include "services/profile/CurrentProfile.h"

namespace pellora {

using platform::attribution;
using Data = platform::Attribution::Data;

namespace {
constexpr const char* organic = "Organic";

void copyIfPresent(const Data& data, const char* key, NullableText& field) {
    // A missing key keeps the old value: data with a media_source but no campaign changes the
    // network and leaves the campaign as it was.
    if (const auto found = data.find(key); found != data.end()) field = found->second;
}

/// `kind` names the answer in the log.
void applyAttribution(const Data& data, const char* kind) {
    const std::string received = fmt::format("{} attribution data: {}", kind, toJson(data));
    logInfo("{}", received);
    attribution().debugLog(received);

    const auto status = data.find("af_status");
    // Leaves before the profile is touched, so incomplete data overwrites nothing.
    if (status == data.end()) return logError("The attribution data has no af_status");
    UserProfile& profile = currentProfile();
    if (status->second == organic) {
        profile.network = organic;
        // Both are overwritten so that details of an earlier campaign do not stay beside the
        // organic network.
        profile.campaign = profile.siteId = "";
    } else {
        copyIfPresent(data, "media_source", profile.network);
        copyIfPresent(data, "campaign", profile.campaign);
        copyIfPresent(data, "af_siteid", profile.siteId);
    }
    profile.afId = attribution().installId();
    appManager().updateUserProfile(globals().userProfile, true);

    // Fetched again so that the log shows what the profile holds after the update.
    const UserProfile& saved = currentProfile();
    logInfo("User App {} Attribution Details, Network: {}, Campaign: {}, Site Id: {}", kind,
            saved.network.str(), saved.campaign.str(), saved.siteId.str());
}
}  // namespace

void AttributionManager::onCreate() {
    // An instance that fails to claim the slot registers no handlers, or each answer would be
    // handled twice.
    if (!claimInstance(instance, *this)) return;
    attribution().conversionDataReceived.add(this, &AttributionManager::onConversionDataSuccess);
    attribution().conversionDataFailed.add(this, &AttributionManager::onConversionDataFail);
    attribution().appOpenAttributionReceived.add(this, &AttributionManager::onAppOpenAttribution);
    attribution().appOpenAttributionFailed.add(this, &AttributionManager::onAppOpenAttributionFailure);
}

void AttributionManager::init() {
    attribution().start({.developerKey = platform::settings().attributionKey,
                         .customerUserId = currentProfile().userId,
                         .observePurchases = true});
}

void AttributionManager::AddPendingEvent(std::string eventName, EventParams eventData) {
    pendingEvents.push_back({std::move(eventName), std::move(eventData)});
}

void AttributionManager::TriggerPendingEvents() {
    // The queue is emptied before sending, so an event added meanwhile joins a fresh queue and
    // does not disturb this loop.
    for (const PendingEventsData& event : std::exchange(pendingEvents, {})) {
        appManager().sendAttributionEvent(event.eventName, event.AeventData);
    }
}

void AttributionManager::onConversionDataSuccess(const Data& conversionData) {
    isInitialized = true;
    // Runs before the data is examined, so the events go out even when af_status is missing.
    TriggerPendingEvents();
    applyAttribution(conversionData, "Conversion");
}

void AttributionManager::onConversionDataFail(const std::string& error) {
    // The queue is kept, and its events go on waiting for a later success.
    attribution().debugLog("onConversionDataFail: " + error);
}

void AttributionManager::onAppOpenAttribution(const Data& attributionData) {
    applyAttribution(attributionData, "Open");
}

void AttributionManager::onAppOpenAttributionFailure(const std::string& error) {
    attribution().debugLog("onAppOpenAttributionFailure: " + error);
}

}  // namespace pellora
