// Leaderboard rows, and the form in which a page of them is cached.
#pragma once

#include <string_view>
#include <vector>

#include "foundation/json/Fields.h"
#include "foundation/text/NullableText.h"

namespace pellora {

/// `GROUP` is the league of players who installed at about the same time.
namespace LeaderBoardTypes {
inline constexpr int GROUP = 5;
inline constexpr int GLOBAL = 10;
inline constexpr int FRIENDS = 20;
inline constexpr int WEEKLY = 50;
inline constexpr int MONTHLY = 60;
inline constexpr int COUNTRY = 70;
inline constexpr int RELATIVE_GROUP = 500;
inline constexpr int RELATIVE_COUNTRY = 7000;
inline constexpr int RELATIVE_GLOBAL = 1000;
}  // namespace LeaderBoardTypes

struct LeaderBoard {
    NullableText userId;
    NullableText firstName;
    NullableText facebookId;
    /// The player's best score.
    int score = 0;
    /// From 1 on the player's own row; 0 on the rows of a fetched page.
    int rank = 0;
    /// One of `LeaderBoardTypes`.
    int type = 0;
    /// The avatar's index as decimal text.
    NullableText avatar;
    NullableText country;
    NullableText careerRank;
    NullableText userImgUrl;

    static constexpr std::string_view entryKey = "userId";

    RECORD_FIELDS(userId, firstName, facebookId, score, rank, type, avatar, country, careerRank, userImgUrl)
};

struct LeaderboardList {
    std::vector<LeaderBoard> leaderboard;

    RECORD_FIELDS(leaderboard)
};

}  // namespace pellora
