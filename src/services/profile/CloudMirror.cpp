#include "services/profile/CloudMirror.h"

#include "engine/time/Clocks.h"
#include "foundation/screens/ScreensManager.h"
#include "foundation/state/Globals.h"
#include "foundation/store/DatabaseManager.h"
#include "platform/cloud/Cloud.h"
#include "platform/storage/Preferences.h"
#include "services/backend/BackendManager.h"
#include "services/backend/BackendResponse.h"

namespace pellora {

namespace {
constexpr const char* collection = BackendManager::Tags::ProfileCollectionTag;
constexpr const char* stampKey = "lastUserProfileSyncDt";
constexpr int syncHours = 24;
constexpr int documentLifeDays = 14;

platform::Fields profileDocument() {
    platform::Fields fields = toFields(DatabaseManager::getUserDataForSync());
    fields["updatedAt"] = platform::serverTimestamp();
    fields["TTL"] = platform::timestamp(clocks().utcNow().addDays(documentLifeDays));
    return fields;
}
}  // namespace

bool CloudMirror::isDue() const {
    if (isWriting_) return false;
    const std::optional<DateTime> last = getStoredDate(stampKey);
    return !last || clocks().now() > *last + TimeSpan::fromHours(syncHours);
}

void CloudMirror::makeDue() {
    // A write under way carries the old profile, and must not count.
    ++lastWrite_;
    isWriting_ = false;
    platform::prefs().deleteKey(stampKey);
    platform::prefs().flush();
}

void CloudMirror::write(const std::string& userId) {
    platform::Cloud* cloud = BackendManager::cloudStore();
    if (!cloud || removals_ > 0 || ScreensManager::isGameBlocked()) return;

    const int serial = ++lastWrite_;
    cloud->set(collection, userId, profileDocument(), this,
               [this, serial, started = clocks().now()](const platform::Outcome& outcome) {
                   onWritten(serial, started, outcome.error);
               });
    isWriting_ = true;
}

void CloudMirror::onWritten(int serial, DateTime started, const std::optional<std::string>& error) {
    if (error) {
        logError("ZT: The profile could not be synced: {}", *error);
    } else {
        logError("ZT: Profile synced");
    }
    if (serial != lastWrite_) return;
    isWriting_ = false;
    if (!error) setStoredDate(stampKey, started);
}

bool CloudMirror::remove(const std::string& userId, std::function<void(bool removed)> then) {
    platform::Cloud* cloud = BackendManager::cloudStore();
    if (!cloud) return false;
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
