/*
 * Decides when the profile is stored on the device and when it is handed to the cloud mirror.
 * setupUserProfile has to run first, as it fills the shared profile that the other methods reach
 * through currentProfile(), which throws without one. A change then goes through
 * updateUserProfile, which stores it and passes it on as a `Daily` write, and there the mirror's
 * 24-hour rule decides. The privacy choices take the same path, while push registration repeats
 * itself through the scheduler until the backend is ready.
 */
#include "services/profile/ProfileSync.h"

#include <algorithm>

#include "engine/core/Contains.h"
#include "engine/core/Strings.h"
#include "engine/time/Clocks.h"
#include "foundation/core/SchedulerManager.h"
#include "foundation/prefs/PlayerPrefManager.h"
#include "foundation/records/FeaturesTypes.h"
#include "foundation/store/DatabaseManager.h"
#include "foundation/text/Texts.h"
#include "platform/storage/Preferences.h"
#include "services/AppManager.h"
#include "services/ads/AdMediationManager.h"
#include "services/profile/CurrentProfile.h"
#include "services/profile/PushNotificationsManager.h"

namespace pellora {

namespace {
constexpr int firstCloudWriteSeconds = 15;
/// The saves of the start-up do not count as the day's first.
constexpr int startUpSeconds = 5;

constexpr const char* pushSyncKey = "lastPushSyncDt";
constexpr int pushSyncHours = 72;
constexpr int changedPushSyncSeconds = 60;

bool isFirstUpdateOfTheDay() {
    const DateTime now = clocks().now();
    const auto last = getStoredDate(RemoteFeatures::apiCallDateKey(FeaturesTypes::UpdateUserProfile));
    // Calendar dates are compared, not hours: an update at 23:50 and one at 00:10 fall on
    // different days. With no stored date the update counts as the first, once the start-up
    // seconds after the install are over.
    return (!last || last->date() != now.date()) && now > globals().installDt.addSeconds(startUpSeconds);
}

void stampDailyUpdate() {
    // Cleared so that one major change does not move the stamps again at each later update.
    globals().isMajorChangeInUserProfile = false;
    RemoteFeatures::setLastDtInPlayerPref("lastProfileSyncDt");
    RemoteFeatures::updateLastAPICallDate(FeaturesTypes::UpdateUserProfile);
}
}  // namespace

void ProfileSync::setupUserProfile() {
    static constexpr std::string_view recoverable[] = {"maxScore", "firstName", "avatar"};
    std::vector<std::string> repaired;
    std::shared_ptr<UserProfile> profile = DatabaseManager::getSavedUserProfile(&repaired);
    if (!profile) {
        // The cloud may still know what the damaged profile held.
        const bool lost = DatabaseManager::isUserProfileKeptAside();
        profile = std::make_shared<UserProfile>();
        profile->populateDefaultValues();
        DatabaseManager::SaveUserProfile(profile);
        if (lost) mirror_.recover();
        // The delayed call reads the shared profile when it runs, not the object made here, so
        // changes from the first 15 seconds go along.
        SchedulerManager::instance->addNewEvent(
            appOwner(), [this] { saveUserProfile(globals().userProfile, UserUpdateEndPoint::FirstInstall); },
            firstCloudWriteSeconds, false, "SaveUserProfile");
    } else if (profile->userId.empty() && PlayerPrefManager::HasKey(PlayerPrefKeys::userId)) {
        // The id is kept twice, so that the cloud copy never loses its player.
        profile->userId = PlayerPrefManager::Get(PlayerPrefKeys::userId, std::string());
        DatabaseManager::SaveUserProfile(profile);
    }
    // One repaired field out of the three is enough to ask the cloud; repairs to other fields are
    // left as they are. If only "avatar" was repaired, the name below is not touched, but the
    // recovery still starts.
    if (std::ranges::find_first_of(repaired, recoverable) != repaired.end()) {
        // Until the cloud answers, the best score is at least that of the game under way, and the name and
        // avatar are those kept beside the profile, which a cloud copy that was never written lacks.
        profile->maxScore = std::max(profile->maxScore, profile->score());
        // The kept name is used only if the profile's own was repaired, so a sound name is not
        // replaced. The avatar follows the same rule.
        if (contains(repaired, "firstName") && PlayerPrefManager::HasKey(PlayerPrefKeys::firstName)) {
            profile->firstName = PlayerPrefManager::Get(PlayerPrefKeys::firstName, std::string());
        }
        if (contains(repaired, "avatar") && PlayerPrefManager::HasKey(PlayerPrefKeys::avatar)) {
            profile->avatar = std::to_string(PlayerPrefManager::Get(PlayerPrefKeys::avatar, 0));
        }
        DatabaseManager::SaveUserProfile(profile);
        mirror_.recover();
    }
    // The profile must be made current before the recovery resumes, because resumeRecovery returns
    // at once when there is none.
    globals().userProfile = std::move(profile);
    mirror_.resumeRecovery();
}

void ProfileSync::updateUserProfile(std::shared_ptr<UserProfile> userProfile, bool doUpdate) {
    if (!userProfile) return;
    // Read once, so that the normal path and the error path below act on the same answer even if
    // the app changes state in between.
    const bool inForeground = globals().IsAppInFG;
    try {
        DatabaseManager::SaveUserProfile(userProfile);
        // In the background the local save is all that happens: no stamps and no cloud write.
        if (!inForeground) return;
        if (doUpdate || globals().isMajorChangeInUserProfile || isFirstUpdateOfTheDay()) stampDailyUpdate();
    } catch (const std::exception& error) {
        logError("updateUserProfile: {}", error.what());
        if (!inForeground) return;
        appManager().logOnCrashReporter("updateUserProfile");
        // The exception may have come from the save or from the stamping, so the profile is stored
        // once more. This call stands outside the try block, and a second failure reaches the
        // caller.
        DatabaseManager::SaveUserProfile(userProfile);
    }
    saveUserProfile(std::move(userProfile), UserUpdateEndPoint::Daily);
}

void ProfileSync::saveUserProfile(std::shared_ptr<UserProfile> userProfile, UserUpdateEndPoint endPoint) {
    if (!userProfile) return;
    try {
        // `Daily` comes from updateUserProfile, which has already stored the profile, so only the
        // cloud part is left and it waits until due. The other occasions store first and write
        // without asking isDue.
        if (endPoint != UserUpdateEndPoint::Daily) {
            DatabaseManager::SaveUserProfile(userProfile);
        } else if (!mirror_.isDue()) {
            return;
        }
        mirror_.write(userProfile->userId);
    } catch (const std::exception& error) {
        logError("saveUserProfile: {}", error.what());
    }
}

void ProfileSync::removeMyData(Lifetime owner, CallBackDelegate callBackMethod) {
    const auto answer = [owner = std::move(owner), callBackMethod = std::move(callBackMethod)](bool removed) {
        // The deletion may finish after the asker is gone, so the callback runs only while its
        // owner is alive.
        if (owner.alive() && callBackMethod)
            callBackMethod(removed ? Constants::Success : Constants::Failure, {});
    };
    // Without a profile the && stops before currentProfile() can throw, and without a database
    // remove returns false and never calls back. Both cases leave `started` false and are answered
    // below, so the asker gets one answer either way.
    const bool started =
        globals().userProfile && mirror_.remove(currentProfile().userId, [answer](bool removed) {
            answer(removed);
            appManager().logAnalyticsEvents("Remove Me", true);
        });
    if (!started) answer(false);
}

void ProfileSync::updateConsentStatus(int status) {
    currentProfile().adConsent = status;
    updateUserProfile(globals().userProfile, true);
    AdMediationManager::instance().updateAdConsent();
}

void ProfileSync::updateHideMeStatus(int status) {
    currentProfile().hideMe = status;
    // Must come before the update: its `Daily` write would otherwise be held back by a stamp less
    // than 24 hours old. It also keeps a write under way, which carries the old choice, from
    // counting as the latest.
    mirror_.makeDue();
    updateUserProfile(globals().userProfile, true);
    if (status > 0) appManager().logAnalyticsEvent("Hide_Me", false, false);
}

// Any one of three signs is enough: the stored mark for a US state, the mediation flag, or a
// country on the EU list.
bool ProfileSync::isPrivacyApplied() {
    if (platform::prefs().hasKey(PushNotificationsManager::ccpaKey)) return true;
    if (globals().isMediationConsentApply) return true;
    const std::vector<std::string> countries = split(Texts::euCountriesList, ',');
    // The country has to equal a whole entry of the list.
    return contains(countries, currentProfile().country.str());
}

void ProfileSync::RegisterForPushNotifications() {
    if (globals().isBackendInit) return PushNotificationsManager::instance->init();
    // Each try that finds the backend not ready books the next one, and the chain ends with the
    // first that finds it ready.
    schedulePushRegistration(1);
}

void ProfileSync::schedulePushRegistration(double seconds) {
    SchedulerManager::instance->addNewEvent(
        appOwner(), [this] { RegisterForPushNotifications(); }, seconds, false,
        "RegisterForPushNotifications");
}

void ProfileSync::saveUserPushToken(bool isPushTokenChanged) {
    const UserProfile& profile = currentProfile();
    // Without a token or a known country no stamp is set, so a later call is not held back by this
    // one.
    if (profile.pushDeviceToken.empty() || profile.country == UserProfile::unknownCountry) return;
    const TimeSpan pause = isPushTokenChanged ? TimeSpan::fromSeconds(changedPushSyncSeconds)
                                              : TimeSpan::fromHours(pushSyncHours);
    const std::optional<DateTime> last = getStoredDate(pushSyncKey);
    // With a stamp from Monday 12:00, a changed token is stamped again after 12:01, an unchanged
    // one after Thursday 12:00.
    if (!last || clocks().now() > *last + pause) setStoredDate(pushSyncKey, clocks().now());
}

}  // namespace pellora
