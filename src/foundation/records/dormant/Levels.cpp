/*
 * Fills level records from other records. One method replaces a whole level with server data,
 * while the other copies the result of a play and leaves the rest of its record alone. Both set
 * the status to FREEZE themselves and ignore the status of their source.
 */
#include "foundation/records/dormant/Levels.h"

#include "foundation/json/Json.h"

namespace pellora::dormant {

// Each member is named in the assignment, so nothing of the old level survives. The designators
// must follow the declaration order in the header, or the code does not compile. The lock comes
// from `levelNo` and not from `json.isLocked`: level 1 gets NO, level 2 gets YES. Score, moves,
// time and stars are taken from the server's values, not reset to zero.
void GameLevel::populateJsonGameLevel(const JsonGameLevel& json) {
    *this = {
        .id = json.id,
        .levelNo = json.levelNo,
        .levelDetail = toJson(json.levelDetail),
        .levelSolution = toJson(json.levelSolution),
        .star1Time = json.star1Time,
        .star2Time = json.star2Time,
        .star3Time = json.star3Time,
        .isLocked = json.levelNo == 1 ? Status::NO : Status::YES,
        .difficultyLevel = json.difficultyLevel,
        .score = json.score,
        .moves = json.moves,
        .time = json.time,
        .stars = json.stars,
        .status = GameLevelStatus::FREEZE,
        .ts = 0,
        .updatedAt = json.updatedAt,
        .isSynced = json.isSynced,
        .hintUsed = json.hintUsed,
        .hintPurchased = json.hintPurchased,
        .RVShown = json.RVShown,
    };
}

// Members not assigned here, such as `levelNo`, `tourId`, `isLocked`, the hint counters and
// `userId`, keep what they held, so a reused record carries them over from its earlier use.
void FrndChallengeUserLevel::populateLevelStats(const LevelStats& stats) {
    levelId = stats.levelId;
    challengeId = stats.challengeId;
    score = stats.score;
    time = stats.time;
    moves = stats.moves;
    stars = stats.stars;
    ts = stats.ts;
    status = GameLevelStatus::FREEZE;
}

}  // namespace pellora::dormant
