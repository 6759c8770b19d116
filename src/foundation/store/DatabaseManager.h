// The three JSON documents in the preference store: the profile, the features config and the product
// catalogue. Nothing else reads or writes them. Every write is flushed at once.
//
// A record's field that cannot be read takes its default and is logged; the rest of the record is kept. A
// document that cannot be read at all (not JSON, or not an object where a record should be) counts as absent,
// and its text is copied to the key "<key>.damaged" so that the next save does not destroy it.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/profile/UserProfile.h"
#include "foundation/records/AdventureLevel.h"
#include "foundation/records/FeaturesConfig.h"
#include "foundation/records/IAPProductDef.h"

namespace pellora {

/// The part of the profile that is mirrored to the cloud.
struct CloudProfile {
    NullableText userId;
    NullableText firstName;
    NullableText country;
    NullableText currentOS;
    int appVersion = 0;
    int installVersion = 0;
    NullableText installDt;
    int isAdFree = 0;
    int score = 0;
    int maxScore = 0;
    NullableText avatar;
    int hideMe = 0;
    NullableText abTest;

    RECORD_FIELDS(userId, firstName, country, currentOS, appVersion, installVersion, installDt, isAdFree,
                  score, maxScore, avatar, hideMe, abTest)
};

namespace DatabaseManager {

inline constexpr const char* profileKey = "UserProfileData";
inline constexpr const char* featuresConfigKey = "FeaturesConfigs";
inline constexpr const char* catalogueKey = "IAPDefsData";

// The profile.

/// A new object at every call; null when none is stored. The fields that took their defaults are added to
/// `repaired`.
std::shared_ptr<UserProfile> getSavedUserProfile(std::vector<std::string>* repaired = nullptr);
/// Whether a stored profile was found damaged, now or at an earlier start.
bool isUserProfileKeptAside();
inline std::shared_ptr<UserProfile> GetUserProfile() {
    return getSavedUserProfile();
}
/// Moves the ad counts of `Globals` into the profile, stores it, and makes a copy of it the current one.
void SaveUserProfile(std::shared_ptr<UserProfile> profile);
/// Only stores it.
void saveUserProfileData(const UserProfile& profile);
void deleteUserProfile();
/// Of the current profile.
CloudProfile getUserDataForSync();

// The features config.

/// The first record of that `FeaturesTypes` number, whatever its status, dates and platform.
std::optional<FeaturesConfig> GetFeaturesConfig(int type);
/// The stored list, or the built-in one if none was ever stored.
std::optional<std::vector<FeaturesConfig>> getFeatureConfigs();
/// Replaces the stored list and the one in memory.
void SaveFeaturesConfig(const std::vector<FeaturesConfig>& records);
/// Only stores it.
void saveFcData(const std::vector<FeaturesConfig>& records);
/// Reloads the list in memory.
void OnRemoteConfigUpdated();

// The catalogue.

/// The stored list, else the built-in one.
std::vector<IAPProductDef> getIAPsData();
inline std::vector<IAPProductDef> GetIAPProductList() {
    return getIAPsData();
}
std::optional<IAPProductDef> GetIAPProductByType(int type);
std::optional<IAPProductDef> GetIAPProductById(const std::string& productId);
/// Also reloads the features config.
void saveIAPsData(const std::vector<IAPProductDef>& products);
/// The same, but a failure is logged, not thrown.
void SaveIAPConfig(const std::vector<IAPProductDef>& products);

/// Whether the features config has the ad intervals and the rewards.
bool validateDB();
/// Forgets the features config and the catalogue.
void deleteFCOnPlateformSwitch();

// Changes of account.

/// Makes `cloudProfile` the player's, with the A/B tags of the stored profile. Without a stored profile it
/// only logs an error.
void SyncUserDetailAsPerCloudProfile(std::shared_ptr<UserProfile> cloudProfile);
/// Forgets the purchase and daily-reward state of the player before.
void CleanLocalDataBaseOnFBLogin();
/// Empties the preference store, but for the settings, the install data and which introductions were seen.
void CleanLocalDataBaseOnFBLogout();

// The level store. The sand game has no levels, so it keeps none.

inline void InsertLevelDataToDB(int /*id*/, const std::string& /*levelDef*/) {}

inline std::optional<AdventureLevel> GetLevelDataFromDB(int /*levelId*/) {
    return std::nullopt;
}

}  // namespace DatabaseManager

}  // namespace pellora
