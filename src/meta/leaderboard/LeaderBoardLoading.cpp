// Where the leaderboard's rows and the player's rank come from: the stored copy, or else the cloud.
#include "engine/time/Clocks.h"
#include "engine/time/Tween.h"
#include "foundation/dialogs/Messages.h"
#include "foundation/prefs/PlayerPrefManager.h"
#include "foundation/prefs/PrefKeys.h"
#include "foundation/prefs/StoredValues.h"
#include "foundation/state/Globals.h"
#include "foundation/text/Texts.h"
#include "meta/leaderboard/KnownRanks.h"
#include "meta/leaderboard/LeaderBoardScreen.h"
#include "meta/leaderboard/RankQueries.h"
#include "meta/profile/Avatars.h"
#include "platform/cloud/Cloud.h"
#include "services/AppManager.h"
#include "services/backend/BackendManager.h"
#include "services/profile/CurrentProfile.h"

namespace pellora {

namespace {
/// How long the wait overlay stays when the cloud is not asked.
constexpr float shortWaitSeconds = 2;

// One stored copy per board type, so switching tabs does not overwrite another board's rows.
std::string pageKey(int type) {
    return LeaderboardCache::pageKeyPrefix + std::to_string(type);
}

// Kept apart from the page key, because the player's own row is stored as a list of one and would
// otherwise replace the board.
std::string ownPageKey(int type) {
    return LeaderboardCache::ownPageKeyPrefix + std::to_string(type);
}

/// Empty when there is no copy that may be shown.
std::vector<LeaderBoard> storedRows(const std::string& key) {
    // With offline boards switched off a stored copy counts as missing, which sends the caller to
    // the cloud.
    if (!appManager().isOfflineLBApplied()) return {};
    return appManager().getSavedLB(key).value_or(std::vector<LeaderBoard>());
}

/// The league is the players who installed around the time this player did, so it runs from the stored
/// install date, not from the start of this run.
DateTime getLeagueEndDt() {
    // Without a stored install date the league ends now.
    return getStoredDate(PrefKeys::installDt).value_or(clocks().now());
}

// Gathers what the queries need to know about the player. The league's end is read once and its
// start derived from it, so both belong to the same window.
Contestant thisPlayer() {
    const DateTime leagueEnd = getLeagueEndDt();
    return {.userId = currentProfile().userId,
            .country = currentProfile().country,
            .bestScore = appManager().getUserMaxScore(),
            .leagueStart = getLeagueStartDt(leagueEnd, clocks().now()),
            .leagueEnd = leagueEnd};
}

// Builds the player's row from a count: 41 players above give rank 42. The sum is capped while
// still 64 bits wide, since a larger one would not fit the `int` rank.
LeaderBoard ownRow(std::int64_t playersAbove, int type) {
    constexpr std::int64_t lastRank = std::numeric_limits<int>::max();
    return {.userId = PlayerPrefManager::Get(PlayerPrefKeys::userId, std::string()),
            .firstName = PlayerPrefManager::Get(PlayerPrefKeys::firstName, std::string()),
            .score = appManager().getUserMaxScore(),
            .rank = static_cast<int>(std::min(playersAbove + 1, lastRank)),
            .type = type,
            .avatar = std::to_string(ownAvatarNumber()),
            .country = currentProfile().country};
}
}  // namespace

// Starts a load for one board, from the stored copy, the cloud or, with neither, a delayed
// failure. Pending answers and timers of the previous board are cancelled first, or a late one
// could fill the new board with the wrong rows.
void LeaderBoardScreen::loadLeaderboard(int type, bool isFirst) {
    request.cancelAll();
    calledLBType = type;
    isLoaderShown = true;
    showWait(ownedBy(this, [this] { onLoaderPop(); }));
    // Before any answer, so that it tells the rank that was known until now.
    logEvents(type, eventVal2);

    if (checkAndLoadOfflineLB(type, isFirst)) {
        // The rows are already in place; only the overlay lingers. The timer hangs on `request`,
        // so a new load or a closed overlay cancels it.
        delayedCall(request, shortWaitSeconds, [this] { popLoader(); });
    } else if (BackendManager::cloudStore()) {
        FetchLBDataFromCloud();
    } else {
        delayedCall(request, shortWaitSeconds, [this] { onBoardFailed("The backend is not ready"); });
    }
}

// True when stored rows were shown, and then no cloud request for the board follows. Otherwise a
// first load also uploads the profile before the caller asks for the board.
bool LeaderBoardScreen::checkAndLoadOfflineLB(int type, bool isFirst) {
    if (Rows rows = storedRows(pageKey(type)); !rows.empty()) {
        AppManager::showDebugLog(fmt::format("Offline LB: {}", type));
        getLeaderboardCallback(std::move(rows));
        return true;
    }
    if (isFirst) {
        appManager().clearSaveData();
        // The cloud serves requests in order, so the board that follows has the player's best score.
        appManager().saveUserProfile(globals().userProfile, UserUpdateEndPoint::LB);
    }
    return false;
}

void LeaderBoardScreen::FetchLBDataFromCloud() {
    BackendManager::cloudStore()->find(
        CreateCloudQuery(calledLBType, thisPlayer()), request,
        [this](const platform::Answer<std::vector<platform::Document>>& found) {
            // An error ends here, with `onBoardFailed` taking down the overlay itself.
            if (found.error) return onBoardFailed(*found.error);
            popLoader();
            getLeaderboardCallback(readBoardRows(found.value, calledLBType));
        });
}

// Stored and cloud rows both arrive here. An empty board still counts as loaded and selects its
// tab, but it is not saved, so it cannot replace a stored copy.
void LeaderBoardScreen::getLeaderboardCallback(Rows rows) {
    isOneTimeLoaded = true;
    setCurrentLBBtn(calledLBType);
    loadLBUI(rows);
    if (rows.empty()) return;
    checkAndShowNameChangeDialog();
    appManager().saveLB(rows, pageKey(calledLBType));
}

// Takes the overlay down before the message goes up, so the two do not cover each other.
void LeaderBoardScreen::onBoardFailed(const std::string& reason) {
    logError("No leaderboard: {}", reason);
    popLoader();
    showInfo(Texts::errorTitle, Texts::noInternetMsg, Anchor::Bottom,
             ownedBy(opening, [this] { onErrorInfoDialogPop(); }));
}

// The own-rank row is fetched only for a board that has rows, does not list the player and is not
// the friends board. `ownIndex` is read after the rows are filled in, so that it speaks of this
// board.
void LeaderBoardScreen::loadLBUI(Rows& rows) {
    populateLVLeaderboard(rows);
    if (rows.empty() || ownIndex || displayLBType == LeaderBoardTypes::FRIENDS) return;
    const Rows stored = storedRows(ownPageKey(displayLBType));
    if (stored.empty()) return FetchOwnRank();
    getMyLeaderBoardRankCallback(stored.front());
}

// The rank comes from counting the players above rather than from reading their rows. Without a
// cloud store or a query for this board it only logs, and the row stays hidden.
void LeaderBoardScreen::FetchOwnRank() {
    platform::Cloud* cloud = BackendManager::cloudStore();
    const std::optional<platform::Query> query = playersAboveQuery(displayLBType, thisPlayer());
    if (!cloud || !query) return logWarning("No own rank for board {}", displayLBType);
    cloud->count(*query, request, [this](const platform::Answer<std::int64_t>& above) {
        // A count below 1 gives no rank, whether it comes with an error or not; the log tells
        // which.
        if (above.value < 1) return logWarning("No own rank: {}", above.error.value_or("nobody is above"));
        getMyLeaderBoardRankCallback(ownRow(above.value, calledLBType));
    });
}

// Reached from the stored row as well as from the count, so both update the known rank before the
// row is shown. The row is filled before it is raised.
void LeaderBoardScreen::getMyLeaderBoardRankCallback(const LeaderBoard& row) {
    saveUserRank(row.rank, displayLBType);
    appManager().saveLB({row}, ownPageKey(displayLBType));
    populateUserLBData(row);
    view->raiseOwnRank();
}

void LeaderBoardScreen::onLoaderPop() {
    onLoaderPop_Leaderboard();
    popIfNothingShown();
}

// Closing the overlay also gives up the load, so an answer cannot arrive for a wait the player has
// left.
void LeaderBoardScreen::onLoaderPop_Leaderboard() {
    isLoaderShown = false;
    request.cancelAll();
}

void LeaderBoardScreen::popLoader() {
    // The flag is cleared before hiding, so a second call, or one made from within `hideWait`,
    // does nothing.
    if (std::exchange(isLoaderShown, false)) hideWait();
}

}  // namespace pellora
