/*
 * Keeps three JSON documents in the preference store and turns them into records and back. Reads
 * go through `load`, which separates absent, null and damaged text, and writes go through `store`,
 * which flushes. The current profile and the features config also have a copy in `globals()`,
 * refreshed by reading back what was just stored. The catalogue has no such copy and is parsed
 * again at each lookup. `SaveUserProfile` and `SaveFeaturesConfig` update both store and memory,
 * while `saveUserProfileData` and `saveFcData` leave memory as it was.
 */
#include "foundation/store/DatabaseManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "foundation/json/Json.h"
#include "foundation/json/StoredJson.h"
#include "foundation/records/FeaturesTypes.h"
#include "foundation/state/Globals.h"
#include "foundation/store/BuiltInDocuments.h"
#include "foundation/util/Saturating.h"
#include "platform/storage/Preferences.h"

namespace pellora::DatabaseManager {

using platform::prefs;

namespace {
void store(const std::string& key, const std::string& text) {
    prefs().setString(key, text);
    prefs().flush();
}

/// Where a damaged document is kept; the preferences keep an overlong value there too.
std::string asideKey(const std::string& key) {
    // For example, "UserProfileData" gives "UserProfileData.damaged".
    return key + ".damaged";
}

void keepAside(const std::string& key, const std::string& text, const JsonError& error) {
    const std::string aside = asideKey(key);
    // The damaged text stays under its own key until the next save, so each load meets it again.
    // This test keeps those loads from logging and writing the same copy. A different damaged text
    // replaces the earlier copy.
    if (prefs().getString(aside, "") == text) return;
    logError("{} is damaged and was kept as {}: {}", key, aside, error.what());
    store(aside, text);
}

/// None when the document is missing, empty or damaged; `ifNull` when it is the text "null". A field that
/// cannot be read takes its default, and the rest of the record is kept.
template <class T>
std::optional<T> load(const std::string& key, std::optional<T> ifNull = std::nullopt,
                      std::vector<std::string>* repaired = nullptr) {
    const std::string text = prefs().getString(key, "");
    if (text.empty()) return std::nullopt;
    try {
        std::vector<JsonRepair> repairs;
        std::optional<T> document = fromJsonRepairing<T>(text, repairs);
        logRepairs(key, repairs);
        // Names are appended, so what the caller's vector already holds stays in it.
        if (repaired) std::ranges::transform(repairs, std::back_inserter(*repaired), &JsonRepair::field);
        // Parsing "null" succeeds without a document, and this is the only path that returns
        // `ifNull`; empty and damaged text give none.
        return document ? document : ifNull;
    } catch (const JsonError& error) {
        keepAside(key, text, error);
        return std::nullopt;
    }
}

template <class Record, class Field, class Value>
std::optional<Record> firstWith(const std::vector<Record>& records, Field Record::*field,
                                const Value& value) {
    const auto found = std::find_if(records.begin(), records.end(),
                                    [&](const Record& record) { return record.*field == value; });
    // The record is copied into the result, so callers may pass a temporary list, as the catalogue
    // lookups do.
    return found == records.end() ? std::nullopt : std::optional(*found);
}
}  // namespace

std::shared_ptr<UserProfile> getSavedUserProfile(std::vector<std::string>* repaired) {
    // With no `ifNull` value, a stored "null" counts as no profile and gives a null pointer.
    std::optional<UserProfile> profile = load<UserProfile>(profileKey, std::nullopt, repaired);
    return profile ? std::make_shared<UserProfile>(std::move(*profile)) : nullptr;
}

bool isUserProfileKeptAside() {
    // Saving or deleting the profile does not touch this key, so the answer stays true after a
    // good profile has been stored.
    return prefs().hasKey(asideKey(profileKey));
}

// `profile` must not be null, and the caller's object is itself changed by the save.
void SaveUserProfile(std::shared_ptr<UserProfile> profile) {
    Globals& state = globals();
    // `exchange` empties each counter as it is added, so a second save does not count it twice: 10
    // in the profile and 3 pending give 13, and the next save adds 0.
    profile->bnr = saturatingAdd(profile->bnr, std::exchange(state.bnr, 0));
    profile->ints = saturatingAdd(profile->ints, std::exchange(state.ints, 0));
    profile->rv = saturatingAdd(profile->rv, std::exchange(state.rv, 0));
    // An empty expiry date means no ad-free period, so the subscription type is cleared with it
    // and the date becomes the `noDate` marker.
    if (profile->adFreeExpiryDt.empty()) {
        profile->adFreeSubType = 0;
        profile->adFreeExpiryDt = UserProfile::noDate;
    }
    saveUserProfileData(*profile);
    // Read back rather than shared: later changes to the caller's object do not reach the current
    // profile.
    state.userProfile = getSavedUserProfile();
}

void saveUserProfileData(const UserProfile& profile) {
    store(profileKey, toJson(profile));
}

void deleteUserProfile() {
    // Only the stored text goes. `globals().userProfile` keeps its object, and saving that would
    // store the profile again.
    prefs().deleteKey(profileKey);
    prefs().flush();
}

CloudProfile getUserDataForSync() {
    // A current profile must exist, as the pointer is followed without a test. Platform and app
    // version come from the globals, the rest from the profile.
    const UserProfile& profile = *globals().userProfile;
    return {
        .userId = profile.userId,
        .firstName = profile.firstName,
        .country = profile.country,
        .currentOS = globals().os,
        .appVersion = globals().AppVersionNumeric,
        .installVersion = profile.installVersion,
        .installDt = profile.installDt,
        .isAdFree = profile.isAddFree,
        .score = profile.score(),
        .maxScore = profile.maxScore,
        .avatar = profile.avatar,
        .hideMe = profile.hideMe,
        .abTest = profile.abTest,
    };
}

std::optional<FeaturesConfig> GetFeaturesConfig(int type) {
    // Loads on first use. If the load yields an empty list, the next call tries again.
    if (globals().fc.empty()) {
        OnRemoteConfigUpdated();
        logInfo("Features Configs from DB: {}", toJson(globals().fc));
    }
    return firstWith(globals().fc, &FeaturesConfig::type, type);
}

std::optional<std::vector<FeaturesConfig>> getFeatureConfigs() {
    // The built-in list is for a key that was never written. A stored text that is empty, "null"
    // or damaged gives none instead, which `OnRemoteConfigUpdated` turns into an empty list.
    if (!prefs().hasKey(featuresConfigKey)) return defaultFC();
    return load<std::vector<FeaturesConfig>>(featuresConfigKey);
}

void SaveFeaturesConfig(const std::vector<FeaturesConfig>& records) {
    saveFcData(records);
    OnRemoteConfigUpdated();
}

void saveFcData(const std::vector<FeaturesConfig>& records) {
    store(featuresConfigKey, toJson(records));
}

void OnRemoteConfigUpdated() {
    globals().fc = getFeatureConfigs().value_or(std::vector<FeaturesConfig>());
}

std::vector<IAPProductDef> getIAPsData() {
    using Catalogue = std::vector<IAPProductDef>;
    // A stored "null" is taken as an empty catalogue, so nothing is on offer; missing, empty or
    // damaged text falls through to the built-in products.
    std::optional<Catalogue> stored = load<Catalogue>(catalogueKey, Catalogue());
    return stored ? std::move(*stored) : IAPs_Defualt();
}

std::optional<IAPProductDef> GetIAPProductByType(int type) {
    return firstWith(getIAPsData(), &IAPProductDef::type, type);
}

std::optional<IAPProductDef> GetIAPProductById(const std::string& productId) {
    return firstWith(getIAPsData(), &IAPProductDef::productId, productId);
}

void saveIAPsData(const std::vector<IAPProductDef>& products) {
    store(catalogueKey, toJson(products));
    OnRemoteConfigUpdated();
}

void SaveIAPConfig(const std::vector<IAPProductDef>& products) {
    try {
        saveIAPsData(products);
    } catch (const std::exception& error) {
        // The caller gets no sign of the failure except this log line.
        logError("{}", error.what());
    }
}

bool validateDB() {
    return GetFeaturesConfig(FeaturesTypes::INTERSTITIAL_ADS) && GetFeaturesConfig(FeaturesTypes::RewardDef);
}

void deleteFCOnPlateformSwitch() {
    // With both keys gone, the next reads give the built-in lists. The features config in memory
    // stays until `OnRemoteConfigUpdated` runs.
    prefs().deleteKey(featuresConfigKey);
    prefs().deleteKey(catalogueKey);
    prefs().flush();
}

}  // namespace pellora::DatabaseManager
