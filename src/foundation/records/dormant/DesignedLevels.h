// Levels made by players, and the best scorers of a level.
#pragma once

#include "foundation/records/dormant/Dormant.h"

namespace pellora::dormant {

// The struct gives the names a scope, while the unscoped enum inside still converts to `int`
// without a cast. That is why record members such as `type` can be plain integers.
struct LevelBestScorerTypes {
    enum : int { GLOBAL = 10, FRIENDS = 20 };
};

// The values have gaps (1, 5, 7), so they cannot serve as array indexes or be walked by counting.
struct DailyLeaderBoardTypes {
    enum : int { DAILY = 1, CURRENTWEEK = 5, LASTWEEK = 7 };
};

struct DesignedLevelLeaderboardTypes {
    enum : int { Level_LB = 10, Pack_LB = 20 };
};

// Deleted lies below Draft, so the order is -100, 0, 100 and a test for less than Published takes
// in deleted packs as well as drafts. A zero-initialised status equals Draft.
struct FriendLevelsPackStatus {
    enum : int { Draft = 0, Deleted = -100, Published = 100 };
};

struct LevelBestScorer {
    int levelId = 0;
    int levelNo = 0;
    int type = 0;
    NullableText userId;
    NullableText firstName;
    NullableText facebookId;
    int score = 0;
    NullableText dt;

    RECORD_FIELDS(levelId, levelNo, type, userId, firstName, facebookId, score, dt)
};

struct LevelBestScorers {
    // The `dormant::` qualifier is needed because the member has the same name as its element
    // type. Without it the name would change its meaning inside the struct, which compilers may
    // reject.
    NullableList<dormant::LevelBestScorer> LevelBestScorer;

    RECORD_FIELDS(LevelBestScorer)
};

struct DesignedLevelPack {
    NullableText _id;
    NullableText creatorId;
    NullableText title;
    // Both timestamps are `DateTime` values here, while Tournament keeps its dates as text, so the
    // two kinds cannot be compared without a conversion.
    DateTime updatedAt;
    DateTime createdAt;
    int status = 0;
    int rating = 0;
    NullableText firstName;
    NullableText country;
    NullableText userImgUrl;
    NullableText facebookId;
    NullableText careerRank;
    int totalLevel = 0;
    int played = 0;

    RECORD_FIELDS(_id, creatorId, title, updatedAt, createdAt, status, rating, firstName, country, userImgUrl,
                  facebookId, careerRank, totalLevel, played)
};

struct DesignedLevel {
    // The ids are text, whereas GameLevel and TournamentLevel use integers. An id from here does
    // not fit into an integer member such as `LevelStats::levelId`.
    NullableText _id;
    NullableText packId;
    NullableText creatorId;
    int levelNo = 0;
    NullableText levelDetail;
    NullableText levelSolution;
    int isLocked = 0;
    int difficultyLevel = 0;
    int score = 0;
    int moves = 0;
    int time = 0;
    int stars = 0;
    int isSynced = 0;
    int status = 0;
    DateTime updatedAt;
    DateTime createdAt;

    RECORD_FIELDS(_id, packId, creatorId, levelNo, levelDetail, levelSolution, isLocked, difficultyLevel,
                  score, moves, time, stars, isSynced, status, updatedAt, createdAt)
};

struct LevelDesignerFriends {
    NullableText creatorId;
    NullableText firstName;
    NullableText country;
    NullableText userImgUrl;
    NullableText facebookId;
    NullableText careerRank;
    DateTime updatedAt;

    RECORD_FIELDS(creatorId, firstName, country, userImgUrl, facebookId, careerRank, updatedAt)
};

// A row has a time but no score, unlike LevelBestScorer, which has a score but no time. Code that
// ranks both kinds of row needs a different key for each.
struct DesignedLevelLeaderBoard {
    NullableText firstName;
    NullableText userId;
    NullableText country;
    NullableText userImgUrl;
    NullableText countryImgUrl;
    NullableText facebookId;
    NullableText careerRank;
    int time = 0;

    RECORD_FIELDS(firstName, userId, country, userImgUrl, countryImgUrl, facebookId, careerRank, time)
};

}  // namespace pellora::dormant
