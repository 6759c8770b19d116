/*
 * Keeps leaderboard pages as JSON in the preferences, together with the best score and a save date
 * by which their freshness is judged. `isOfflineLBApplied` judges the pages as a group, while
 * `getSavedLB` returns a page whatever its age, so a caller has to ask both.
 */
#include "services/engagement/LeaderboardCache.h"

#include "engine/time/Clocks.h"
#include "foundation/json/Json.h"
#include "foundation/json/StoredJson.h"
#include "foundation/util/Utillites.h"
#include "platform/storage/Preferences.h"
#include "services/profile/CurrentProfile.h"

namespace pellora {

using platform::prefs;

namespace {
/// The best score when a page was last saved, and when the first page was.
constexpr const char* bestScoreKey = "lastMaxScoreSync";
constexpr const char* savedAtKey = "offlineLBSaveDtKey";
constexpr int freshDays = 3;
}  // namespace

void LeaderboardCache::saveLB(const std::vector<LeaderBoard>& list, const std::string& key) {
    // A damaged page reads as absent, so it does not block a new one.
    if (getSavedLB(key)) return;
    prefs().setString(key, toJson(LeaderboardList{list}));
    prefs().setString(bestScoreKey, std::to_string(getUserMaxScore()));
    // The date is set only when there is none, so later pages do not extend the life of the first.
    // `clearSaveData` removes it, and the count restarts with the next save.
    if (!getStoredDate(savedAtKey)) setStoredDate(savedAtKey, clocks().now());
    prefs().flush();
}

std::optional<std::vector<LeaderBoard>> LeaderboardCache::getSavedLB(const std::string& key) {
    std::optional<LeaderboardList> page = readStored<LeaderboardList>(prefs().getString(key), key);
    if (!page) return std::nullopt;
    return std::move(page->leaderboard);
}

void LeaderboardCache::clearSaveData() {
    for (const int board : {LeaderBoardTypes::COUNTRY, LeaderBoardTypes::GLOBAL, LeaderBoardTypes::GROUP}) {
        prefs().deleteKey(pageKeyPrefix + std::to_string(board));
        prefs().deleteKey(ownPageKeyPrefix + std::to_string(board));
    }
    prefs().deleteKey(savedAtKey);
    prefs().deleteKey(bestScoreKey);
    prefs().flush();
}

bool LeaderboardCache::isOfflineLBApplied() {
    const std::optional<DateTime> savedAt = getStoredDate(savedAtKey);
    // The default "-1" stands for no saved score. Pages dated the 1st at 10:00 are good until just
    // before 10:00 on the 4th.
    return prefs().getString(bestScoreKey, "-1") == std::to_string(getUserMaxScore()) &&
           Utillites::isInternetAvailable() && savedAt && clocks().now() < savedAt->addDays(freshDays);
}

int LeaderboardCache::getUserMaxScore() {
    return currentProfile().maxScore;
}

}  // namespace pellora
