/*
 * Maps a board type to its stored rank and its event name through one table, which saving, reading
 * and reporting all search. A type without an entry is ignored when saving or reporting and reads
 * as 0.
 */
#include "meta/leaderboard/KnownRanks.h"

#include "foundation/prefs/StoredValues.h"
#include "foundation/records/LeaderBoard.h"
#include "foundation/state/UIGlobals.h"
#include "services/AppManager.h"

namespace pellora {

namespace {
struct RankedBoard {
    int type;
    const char* eventName;
    StoredInt rank;
};

// A board takes part in ranks and events only through an entry here.
constexpr RankedBoard rankedBoards[] = {
    {LeaderBoardTypes::GROUP, "leagueTop100", {UIGlobals::leagueUserRank}},
    {LeaderBoardTypes::GLOBAL, "globalTop100", {UIGlobals::globalUserRank}},
    {LeaderBoardTypes::COUNTRY, "countryTop100", {UIGlobals::countryUserRank}},
    {LeaderBoardTypes::RELATIVE_GROUP, "league", {UIGlobals::relativeLeagueUserRank}},
    {LeaderBoardTypes::RELATIVE_GLOBAL, "global", {UIGlobals::relativeGlobalUserRank}},
    {LeaderBoardTypes::RELATIVE_COUNTRY, "country", {UIGlobals::relativeCountryUserRank}},
};

// Null for a type outside the table, such as `FRIENDS`, so callers must check.
const RankedBoard* rankedBoard(int type) {
    for (const RankedBoard& board : rankedBoards) {
        if (board.type == type) return &board;
    }
    return nullptr;
}
}  // namespace

void saveUserRank(int rank, int type) {
    if (const RankedBoard* board = rankedBoard(type); board && rank >= 1) board->rank.set(rank);
}

int getUserRank(int type) {
    const RankedBoard* board = rankedBoard(type);
    return board ? board->rank.get() : 0;
}

void logEvents(int type, const std::string& origin) {
    const RankedBoard* board = rankedBoard(type);
    if (!board) return;
    // Reports the stored rank, so the call has to come before a new one is saved.
    appManager().sendAttributionEventWithBase(
        "LB", {{"dis", board->eventName}, {"val", std::to_string(getUserRank(type))}, {"val2", origin}});
}

}  // namespace pellora
