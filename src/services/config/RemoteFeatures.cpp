/*
 * Applies the features config stored on the device, and replaces that list from the cloud when it
 * has grown old. `APIScheduler` decides whether a fetch is due, `onRemoteConfig` receives the
 * answer, stores it and has the app apply it again. Settings are thus read from the stored list,
 * whether or not the cloud could be reached. The static helpers at the end keep the dates of such
 * calls in the preferences.
 */
#include "services/config/RemoteFeatures.h"

#include <algorithm>

#include "engine/core/Strings.h"
#include "engine/time/Clocks.h"
#include "foundation/json/Json.h"
#include "foundation/prefs/PrefKeys.h"
#include "foundation/records/FeaturesConfigJson.h"
#include "foundation/records/FeaturesTypes.h"
#include "foundation/store/DatabaseManager.h"
#include "foundation/util/CallStack.h"
#include "platform/storage/Preferences.h"
#include "services/AppManager.h"
#include "services/backend/BackendManager.h"
#include "services/config/GameParameters.h"
#include "services/profile/CurrentProfile.h"
#include "services/profile/PushNotificationsManager.h"

namespace pellora {

namespace {
constexpr const char* lastFetchKey = "lastFCFetchDt";
constexpr int refreshHours = 12;

// A number below the minimum becomes 0 and is not raised to it: with a minimum of 10, "5" gives 0
// and "12" gives 12.
template <class Number>
Number numberFrom(std::string_view text, Number minValue) {
    const Number number = parseNumber<Number>(text).value_or(0);
    return number < minValue ? 0 : number;
}

void fillInInstallData(UserProfile& profile) {
    profile.appVersion = globals().AppVersionNumeric;
    profile.installVersion = platform::prefs().getInt(PrefKeys::installVersion);
    // Without a stored date the profile keeps the install date it has.
    if (const auto installed = getStoredDate(PrefKeys::installDt)) profile.installDt = installed->format();
}

/// A player keeps the variant of a test that they are already in.
std::string withAbTest(const std::string& assignments, const std::string& test, const std::string& variant) {
    std::string added = test + ":" + variant;
    if (assignments.empty() || assignments == "default") return added;
    const std::vector<std::string> entries = split(assignments, ',');
    // Names are compared whole, up to the colon, so a test "T1" is not mistaken for "T10". With
    // "T1:A,T2:B", joining T2 as C changes nothing, while joining T3 as C gives "T1:A,T2:B,T3:C".
    // An entry without a colon counts as a bare test name.
    const bool assigned = std::any_of(entries.begin(), entries.end(), [&](const std::string& entry) {
        return entry.substr(0, entry.find(':')) == test;
    });
    return assigned ? assignments : assignments + "," + added;
}

// `tag1` names the test and `tag2` the variant; both must be filled in, or the entry added to the
// profile would be incomplete.
void joinAbTest(const std::optional<FeaturesConfig>& record) {
    logInfo("AbTest Config : {}", toJson(record));
    if (!record || record->status != Status::YES || record->tag1.empty() || record->tag2.empty()) return;
    UserProfile& profile = currentProfile();
    profile.abTest = withAbTest(profile.abTest, record->tag1, record->tag2);
    logInfo("ABTest: {}", profile.abTest.str());
}

void onRemoteConfig(BackendManager::RemoteConfigStates state, const BackendManager::RemoteConfigData& data,
                    const std::string& /*message*/) {
    // An answer that arrives while the app is not in the foreground is dropped, so settings do not
    // change behind a paused game.
    if (state != BackendManager::RemoteConfigStates::Successful || !globals().IsAppInFG) return;
    const auto value = data.find(GetDescription(BackendManager::RemoteConfigKeys::FeatureConfig_Live));
    if (value == data.end()) return;
    // The whole list is parsed before anything is saved, so an unreadable answer cannot replace
    // part of the stored one.
    const auto remote = fromJson<std::vector<FeaturesConfigJson>>(value->second);
    if (!remote) return logWarning("{} is not a list of records; the stored list stays", value->first);

    std::vector<FeaturesConfig> records(remote->size());
    std::transform(remote->begin(), remote->end(), records.begin(), DataTypeExtension::ToFeatureConfig);
    // Saving comes before applying, because the setup reads its records back from the store.
    DatabaseManager::SaveFeaturesConfig(records);
    logInfo("Features Configs updated from cloud: json :{}", toJson(records));
    appManager().setupLocalConfigs();
}
}  // namespace

void RemoteFeatures::setupLocalConfigs() {
    // One handler covers all the steps, so the order matters on failure: an error in the game
    // parameters comes after the A/B test has been joined, and leaves that in place.
    try {
        appManager().loadRatePopupDate();
        fillInInstallData(currentProfile());
        appManager().updateUserProfile(globals().userProfile, false);
        joinAbTest(GetFeaturesConfig(FeaturesTypes::ABTest));
        if (const auto record = GetFeaturesConfig(FeaturesTypes::GameParam)) applyGameParameters(*record);
        logInfo("setupLocalConfigs: old logic: {} ZQMode: {}", truthText(globals().OldColorUnlockLogic),
                truthText(globals().ZQMode));
    } catch (const std::exception& error) {
        logError("Catched Exception:{}\n{}", error.what(), callStackText());
    }
}

std::optional<FeaturesConfig> RemoteFeatures::GetFeaturesConfig(int type) {
    return DatabaseManager::GetFeaturesConfig(type);
}

void RemoteFeatures::APIScheduler() {
    logInfo("ZT: APIScheduler: Start");
    // The comparison is strict: after an attempt at 08:00 the next is due once 20:00 has passed.
    // On a first run the missing stamp reads as a day ago, which makes the fetch due at once.
    if (clocks().now() > getLastDtFromPlayerPref(lastFetchKey) + TimeSpan::fromHours(refreshHours)) {
        // The stamp counts attempts: one that fails also waits its 12 hours.
        setLastDtInPlayerPref(lastFetchKey);
        logInfo("ZT: APIScheduler: refresh due, backend ready: {}", truthText(globals().isBackendInit));
        if (globals().isBackendInit) getFeaturesConfigFromCloud();
    }
    // `fetchingLocation` keeps a second lookup from starting while one is under way.
    if (PushNotificationsManager::needsLocation() && !globals().fetchingLocation) {
        PushNotificationsManager::instance->getIPLocation();
    }
    platform::prefs().flush();
}

void RemoteFeatures::getFeaturesConfigFromCloud() {
    BackendManager::Instance().GetRemoteConfig(appOwner(), onRemoteConfig);
}

int RemoteFeatures::getIntValueFromString(std::string_view value, int minValue) {
    return numberFrom(value, minValue);
}

float RemoteFeatures::getFloatValueFromString(std::string_view value, float minValue) {
    return numberFrom(value, minValue);
}

// Type 7, for example, is stamped under "FC7".
std::string RemoteFeatures::apiCallDateKey(int fcType) {
    return "FC" + std::to_string(fcType);
}

void RemoteFeatures::updateLastAPICallDate(int fcType) {
    setLastDtInPlayerPref(apiCallDateKey(fcType));
}

DateTime RemoteFeatures::getLastDtFromPlayerPref(const std::string& key) {
    return getStoredDate(key).value_or(clocks().now().addDays(-1));
}

// This does not flush; `APIScheduler` does so once, after all its changes.
void RemoteFeatures::setLastDtInPlayerPref(const std::string& key) {
    setStoredDate(key, clocks().now());
}

}  // namespace pellora
