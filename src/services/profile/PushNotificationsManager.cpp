/*
 * Brings the device's push token into the profile and finds the player's country through an IP
 * lookup. onCreate subscribes to tokens and messages, and init then asks for permission and starts
 * the service, so the listeners should be in place before init is called. The lookup runs apart
 * from this: it raises a shared flag, and its answer lowers the flag, sets the country and, for
 * certain US states, stores the mark that ProfileSync reads as a privacy sign.
 */
#include "services/profile/PushNotificationsManager.h"

#include <algorithm>

#include "engine/core/Contains.h"
#include "foundation/core/Singleton.h"
#include "foundation/json/Json.h"
#include "foundation/prefs/PrefKeys.h"
#include "foundation/state/UIGlobals.h"
#include "foundation/util/CallStack.h"
#include "foundation/util/Utillites.h"
#include "platform/location/IpLocation.h"
#include "platform/push/Push.h"
#include "platform/storage/Preferences.h"
#include "services/AppManager.h"
#include "services/profile/CurrentProfile.h"

namespace pellora {

namespace {
struct Location {
    NullableText country;
    NullableText regionName;

    RECORD_FIELDS(country, regionName)
};

void applyLocation(const Location& location) {
    currentProfile().country = location.country;
    logError("Country: {}", location.country.str());
    if (location.country != "United States") return;

    const std::vector<std::string>& states = uiGlobals().privacyPolicyUSStates;
    if (contains(states, location.regionName.str())) {
        // The mark is only ever set here. A later lookup from another state or country leaves it
        // in place.
        StoredInt{PushNotificationsManager::ccpaKey}.set(Status::YES);
    }
    logInfo("State: {}", location.regionName.str());
}

void onLocationAnswer(const platform::Answer<std::string>& answer) {
    // Lowered before anything can fail, so a failed request or an unreadable reply also ends the
    // wait.
    globals().fetchingLocation = false;
    if (answer.error) return logError("Request Error: {}", *answer.error);
    try {
        const std::optional<Location> location = fromJsonOrThrow<Location>(answer.value);
        if (!location) return logError("Parsed JSON is NULL");
        // Treated like broken JSON and caught below, so the profile keeps the country it had.
        if (location->country.empty()) throw JsonError("The reply names no country");
        applyLocation(*location);
    } catch (const JsonError& error) {
        logError("Exception: {}\n{}", error.what(), callStackText());
    }
}

void onMessageReceived(const platform::PushMessage& message) {
    logInfo("********* Received a new message from: {}", message.from);
    appManager().logAnalyticsEvent("Push_Rec", false, false);
}
}  // namespace

void PushNotificationsManager::onCreate() {
    // A second instance stops here without subscribing, so each token and message is handled once.
    if (!claimInstance(instance, *this)) return;
    platform::push().tokenReceived.add(this, &PushNotificationsManager::onTokenReceived);
    platform::push().messageReceived.add(this, onMessageReceived);
}

void PushNotificationsManager::init() {
    platform::push().requestPermission(this, {});
    platform::push().start();
}

void PushNotificationsManager::onTokenReceived(const std::string& token) {
    globals().PushDeviceToken = currentProfile().pushDeviceToken = token;
    // Stores the token on the device. Passing false leaves the daily stamps to their usual
    // conditions.
    appManager().updateUserProfile(globals().userProfile, false);
    platform::prefs().setString(PrefKeys::isAPNSRegistered, "yes");
    platform::prefs().flush();
    logInfo("Received a registration token");
}

void PushNotificationsManager::getIPLocation() {
    globals().fetchingLocation = true;
    platform::ipLocation().lookUp(this, onLocationAnswer);
}

bool PushNotificationsManager::needsLocation() {
    // Once a country is set, this stays false and no further lookup is called for.
    return currentProfile().country == UserProfile::unknownCountry && Utillites::isInternetAvailable();
}

}  // namespace pellora
