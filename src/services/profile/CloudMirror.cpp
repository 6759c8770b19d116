/*
 * Keeps one cloud document per user in step with the profile on the device. A write takes a serial
 * number, reads the document first if a recovery is due, then replaces it; a success is stamped,
 * and the next due time is counted from that stamp. Newer writes and makeDue raise the serial, so
 * late answers to older writes can be told apart and ignored. The recovery flag and the stamp live
 * in the preferences and outlast a restart.
 */
#include "services/profile/CloudMirror.h"

#include "engine/core/Strings.h"
#include "engine/time/Clocks.h"
#include "foundation/json/StoredJson.h"
#include "foundation/prefs/PlayerPrefManager.h"
#include "foundation/screens/ScreensManager.h"
#include "foundation/state/Globals.h"
#include "foundation/store/DatabaseManager.h"
#include "platform/cloud/Cloud.h"
#include "platform/storage/Preferences.h"
#include "services/backend/BackendManager.h"
#include "services/backend/BackendResponse.h"
#include "services/profile/CurrentProfile.h"

namespace pellora {

namespace {
constexpr const char* collection = BackendManager::Tags::ProfileCollectionTag;
constexpr const char* stampKey = "lastUserProfileSyncDt";
constexpr int syncHours = 24;
constexpr int documentLifeDays = 14;
/// Set while the profile's best score, name and avatar are still to come back from the document.
constexpr const char* recoveryKey = "ProfileRecoveryDue";

platform::Fields profileDocument() {
    platform::Fields fields = toFields(DatabaseManager::getUserDataForSync());
    fields["updatedAt"] = platform::serverTimestamp();
    // The expiry is counted from the device's UTC clock, so each write moves it on: a document
    // written on 1 March carries 15 March.
    fields["TTL"] = platform::timestamp(clocks().utcNow().addDays(documentLifeDays));
    return fields;
}
}  // namespace

bool CloudMirror::isDue() const {
    if (isWriting_) return false;
    const std::optional<DateTime> last = getStoredDate(stampKey);
    // No stamp means due. A stamp of Monday 10:00 makes the profile due just after Tuesday 10:00.
    return !last || clocks().now() > *last + TimeSpan::fromHours(syncHours);
}

void CloudMirror::makeDue() {
    // A write under way carries the old profile, and must not count.
    ++lastWrite_;
    // Has to be cleared here: onWritten returns early for the outdated serial and would leave it
    // set, so isDue would stay false.
    isWriting_ = false;
    platform::prefs().deleteKey(stampKey);
    platform::prefs().flush();
}

void CloudMirror::write(const std::string& userId) {
    if (!BackendManager::cloudStore() || removals_ > 0 || ScreensManager::isGameBlocked()) return;
    const int serial = ++lastWrite_;
    // Set before the recovery read as well, so isDue answers false during both steps.
    isWriting_ = true;
    if (!platform::prefs().hasKey(recoveryKey)) return send(serial, userId);
    // The document may know what this device lost, so nothing is written before it has been read.
    readCopy(userId, [this, serial, userId](const std::optional<std::string>& error) {
        // A newer write or makeDue came in during the read. This one gives up and leaves
        // isWriting_ as they set it.
        if (serial != lastWrite_) return;
        // A failed read ends like a failed write: no stamp is set, and the recovery flag remains
        // for the next attempt.
        if (error) return onWritten(serial, clocks().now(), error);
        send(serial, userId);
    });
}

void CloudMirror::recover() {
    platform::prefs().setInt(recoveryKey, 1);
    platform::prefs().flush();
}

void CloudMirror::resumeRecovery() {
    if (!platform::prefs().hasKey(recoveryKey) || !globals().userProfile) return;
    // The user id is looked up when the read runs, which may be long after it was registered for
    // the backend's start.
    const auto read = [this] { readCopy(currentProfile().userId, {}); };
    if (BackendManager::cloudStore()) return read();
    BackendManager::OnBackendInit.add(this, read);
}

bool CloudMirror::readCopy(const std::string& userId,
                           std::function<void(const std::optional<std::string>&)> then) {
    platform::Cloud* cloud = BackendManager::cloudStore();
    if (!cloud) return false;
    cloud->get(
        collection, userId, this,
        [this, then = std::move(then)](const platform::Answer<std::optional<platform::Document>>& answer) {
            // The copy is merged before the continuation runs, because send builds its document
            // from the profile and would otherwise overwrite a better score in the cloud.
            if (!answer.error) takeFromCopy(answer.value);
            if (then) then(answer.error);
        });
    return true;
}

void CloudMirror::send(int serial, const std::string& userId) {
    platform::Cloud* cloud = BackendManager::cloudStore();
    // Checked again because a deletion or a block may have begun while the document was being
    // read.
    if (!cloud || removals_ > 0 || ScreensManager::isGameBlocked()) {
        isWriting_ = false;
        return;
    }
    // The start time is captured when the write is handed over, so the 24 hours run from the state
    // that was sent and not from the answer.
    cloud->set(collection, userId, profileDocument(), this,
               [this, serial, started = clocks().now()](const platform::Outcome& outcome) {
                   onWritten(serial, started, outcome.error);
               });
}

void CloudMirror::takeFromCopy(const std::optional<platform::Document>& copy) {
    if (!globals().userProfile) return;
    const bool recovering = platform::prefs().hasKey(recoveryKey);
    // Any reading without an error settles the recovery, even one that finds no document.
    platform::prefs().deleteKey(recoveryKey);
    std::optional<CloudProfile> kept;
    if (copy) kept = readStored<CloudProfile>(copy->fields.dump(), "The cloud profile");
    UserProfile& profile = currentProfile();
    // With 500 here and 800 in the copy the profile takes 800; with 300 in the copy it keeps 500.
    const bool better = kept && kept->maxScore > profile.maxScore;
    if (better) profile.maxScore = kept->maxScore;
    if (kept && recovering) {
        if (!kept->firstName.empty()) {
            profile.firstName = kept->firstName;
            PlayerPrefManager::Set(PlayerPrefKeys::firstName, kept->firstName.str());
        }
        // The preference stores the avatar as a number, so text that does not parse as one is
        // passed over and the present avatar stays.
        if (const auto avatar = parseNumber<int>(kept->avatar.str())) {
            profile.avatar = kept->avatar;
            PlayerPrefManager::Set(PlayerPrefKeys::avatar, *avatar);
        }
    }
    // A reading that raised no score and recovered nothing has left the profile unchanged, so
    // there is nothing to save.
    if (!better && !recovering) return;
    DatabaseManager::SaveUserProfile(globals().userProfile);
}

void CloudMirror::onWritten(int serial, DateTime started, const std::optional<std::string>& error) {
    if (error) {
        logError("ZT: The profile could not be synced: {}", *error);
    } else {
        logError("ZT: Profile synced");
    }
    // Each outcome is logged, but an outdated one touches neither the flag nor the stamp.
    if (serial != lastWrite_) return;
    isWriting_ = false;
    if (!error) setStoredDate(stampKey, started);
}

bool CloudMirror::remove(const std::string& userId, std::function<void(bool removed)> then) {
    platform::Cloud* cloud = BackendManager::cloudStore();
    if (!cloud) return false;
    // Counted before the answer comes, so writes are held back while the deletion runs; a failure
    // takes it back. Being a count, it still blocks writes when one of two deletions fails.
    ++removals_;
    cloud->remove(collection, userId, this, [this, then = std::move(then)](const platform::Outcome& outcome) {
        if (outcome.error) {
            --removals_;
            logError("removeMyData exp: {}", *outcome.error);
        } else {
            logError("ZT: Cloud profile deleted");
        }
        then(outcome.ok());
    });
    return true;
}

}  // namespace pellora
