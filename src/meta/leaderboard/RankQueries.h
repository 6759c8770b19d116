// What the leaderboards ask of the cloud's profiles, and how they read the answers.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/time/DateTime.h"
#include "foundation/records/LeaderBoard.h"
#include "platform/cloud/Query.h"

namespace pellora {

/// The player, as far as the boards depend on them.
struct Contestant {
    /// Only this player's row of a board names its player.
    std::string userId;
    std::string country;
    int bestScore = 0;
    /// The league is everyone who installed from the first of these days to the last.
    DateTime leagueStart;
    DateTime leagueEnd;
};

/// The league reaches back from its end by as many days as have passed since: 1 on the day itself, 30 at
/// most.
DateTime getLeagueStartDt(DateTime leagueEnd, DateTime now);

/// The best hundred. Every type but the league and the country gives the global board.
platform::Query CreateCloudQuery(int type, const Contestant& player);
/// Those with a better score, to be counted. Only the league, global and country boards have one.
std::optional<platform::Query> playersAboveQuery(int type, const Contestant& player);

/// In the documents' order, without those that are malformed or have no score yet. A row that names no
/// player, as those of others do on the game server, goes by its document's id.
std::vector<LeaderBoard> readBoardRows(const std::vector<platform::Document>& documents, int type);

}  // namespace pellora
