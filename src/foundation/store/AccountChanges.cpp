// What signing in and out does to the local store.
#include "engine/core/Log.h"
#include "engine/time/Clocks.h"
#include "foundation/prefs/PrefKeys.h"
#include "foundation/state/Globals.h"
#include "foundation/store/DatabaseManager.h"
#include "foundation/util/Utillites.h"
#include "platform/storage/Preferences.h"

namespace pellora::DatabaseManager {

using platform::prefs;

namespace {
constexpr const char* privacyDoneKey = "PrivacyDone";

/// The numbers that belong to the device rather than to the player, with their keys.
std::vector<std::pair<const char*, int>> deviceNumbers() {
    std::vector<std::pair<const char*, int>> numbers;
    for (const char* key : {PrefKeys::installVersion, PrefKeys::loginRewardReceived, PrefKeys::isReview,
                            "Demo", "DemoDone", "DemoEnd"}) {
        // A key that was never stored is read as 0, so after the restore it exists with the value
        // 0.
        numbers.emplace_back(key, prefs().getInt(key, 0));
    }
    for (const StoredFlag flag : {Globals::IsHomeScreenOnBoardingDone, Globals::IsSettingOnBoardingDone,
                                  Globals::IsPauseOnBoardingDone, Globals::IsimmoveTileOnBoardingDone,
                                  Globals::RequestNewLevelsEventSent}) {
        // Flags travel as 1 or 0, so that one loop of `setInt` can write back the whole list.
        numbers.emplace_back(flag.key, flag.get() ? 1 : 0);
    }
    numbers.emplace_back(Globals::LevelBrowserOnBoardingState.key,
                         Globals::LevelBrowserOnBoardingState.get());
    // Carried over only when the key exists, and then as `Status::YES` whatever number it held.
    // Without the test, a logout would create the key for a player who never had it.
    if (prefs().hasKey(privacyDoneKey)) numbers.emplace_back(privacyDoneKey, Status::YES);
    return numbers;
}
}  // namespace

void SyncUserDetailAsPerCloudProfile(std::shared_ptr<UserProfile> cloudProfile) {
    const std::shared_ptr<UserProfile> stored = GetUserProfile();
    if (!stored || !cloudProfile) {
        logError("Sync User details: there is no {} profile", stored ? "cloud" : "stored");
        return;
    }
    // The assignment runs from right to left: the stored tag goes into the globals first and from
    // there into the cloud profile, so all three agree before the save. The tags that came with
    // the cloud profile are overwritten.
    cloudProfile->abTest = globals().abtest = stored->abTest;
    cloudProfile->abTestId = globals().abtestId = stored->abTestId;
    logInfo("Ab Test : {} || {}", globals().abtest, globals().abtestId);
    // `SaveUserProfile` also adds the ad counts pending in the globals to this profile. The
    // pointer is moved from here, so `cloudProfile` is null afterwards.
    SaveUserProfile(std::move(cloudProfile));
    logWarning("Sync User details: tables deleted: Setting levels to default");
}

void CleanLocalDataBaseOnFBLogin() {
    for (const char* key : {"isIAPUser", PrefKeys::discountExpiryDt, PrefKeys::lastDiscountDt,
                            "isUserDailyRewardSyncedToLocalFirstTime"}) {
        prefs().deleteKey(key);
    }
    prefs().flush();
}

void CleanLocalDataBaseOnFBLogout() {
    // All that must outlive `deleteAll` is read into locals first; a read moved below the wipe
    // would find only defaults.
    const auto numbers = deviceNumbers();
    const std::string pushRegistered = prefs().getString(PrefKeys::isAPNSRegistered, "");
    // Without a stored install date, the moment of the logout becomes the install date.
    const DateTime installed = getStoredDate(PrefKeys::installDt).value_or(clocks().now());
    // Loaded before the wipe, to be saved again after it.
    Utillites::loadSettings();

    prefs().deleteAll();

    for (const auto& [key, number] : numbers) prefs().setInt(key, number);
    prefs().setString(PrefKeys::isAPNSRegistered, pushRegistered);
    // The wipe removed this key too, so the store would otherwise no longer say that the first
    // launch is over.
    prefs().setString("isFirstLaunch", "No");
    Utillites::saveSettings();
    setStoredDate(PrefKeys::installDt, installed);
}

}  // namespace pellora::DatabaseManager
