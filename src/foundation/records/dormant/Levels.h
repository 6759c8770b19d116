// Levels, their results, and stages.
#pragma once

#include "foundation/records/dormant/Dormant.h"

namespace pellora::dormant {

// None of the values is 0, so a record whose `difficultyLevel` was left at its default matches
// none of them.
struct DifficultyLevel {
    enum : int { EASY = 10, MEDIUM = 20, HARD = 30, EXTREME = 40 };
};

// The values rise from frozen to completed, with FREEZE below zero. A zero-initialised status
// reads as PENDING, so a frozen level has to be marked explicitly, as both populate methods do.
struct GameLevelStatus {
    enum : int { FREEZE = -50, PENDING = 0, PLAYING = 50, COMPLETED = 100 };
};

/// A level as it arrives from a server.
struct JsonGameLevel {
    int id = 0;
    int levelNo = 0;
    int star1Time = 0;
    int star2Time = 0;
    int star3Time = 0;
    // Detail and solution are parsed JSON here. `populateJsonGameLevel` turns them into text for
    // GameLevel, so code that takes one form cannot take the other unchanged.
    JsonValue levelDetail;
    JsonValue levelSolution;
    // Has no effect on the GameLevel made from this record, because the lock is worked out from
    // `levelNo` there.
    int isLocked = 0;
    int difficultyLevel = 0;
    int score = 0;
    int moves = 0;
    int time = 0;
    int stars = 0;
    // Not taken over either: a GameLevel made from this record starts as FREEZE whatever the
    // server sent.
    int status = 0;
    NullableText updatedAt;
    int isSynced = 0;
    int hintUsed = 0;
    int hintPurchased = 0;
    int RVShown = 0;

    RECORD_FIELDS(id, levelNo, star1Time, star2Time, star3Time, levelDetail, levelSolution, isLocked,
                  difficultyLevel, score, moves, time, stars, status, updatedAt, isSynced, hintUsed,
                  hintPurchased, RVShown)
};

/// `levelDetail` and `levelSolution` are JSON text; `score`, `moves`, `time` and `stars` are the result.
struct GameLevel {
    // The order of these members matters beyond this struct, since `populateJsonGameLevel` names
    // them in designated initialisers. Moving one means moving its initialiser too, and adding a
    // constructor would stop that assignment from compiling.
    int id = 0;
    int levelNo = 0;
    NullableText levelDetail;
    NullableText levelSolution;
    int star1Time = 0;
    int star2Time = 0;
    int star3Time = 0;
    int isLocked = 0;
    int difficultyLevel = 0;
    int score = 0;
    int moves = 0;
    int time = 0;
    int stars = 0;
    int status = 0;
    // JsonGameLevel has no such member, so a level taken from the server starts with 0 here.
    std::int64_t ts = 0;
    NullableText updatedAt;
    int isSynced = 0;
    int hintUsed = 0;
    int hintPurchased = 0;
    int RVShown = 0;

    /// Takes the level over as unplayed, and locked unless it is the first.
    void populateJsonGameLevel(const JsonGameLevel& json);

    RECORD_FIELDS(id, levelNo, levelDetail, levelSolution, star1Time, star2Time, star3Time, isLocked,
                  difficultyLevel, score, moves, time, stars, status, ts, updatedAt, isSynced, hintUsed,
                  hintPurchased, RVShown)
};

struct GameLevelMsg {
    int levelId = 0;
    int msgType = 0;
    NullableText msgText;

    RECORD_FIELDS(levelId, msgType, msgText)
};

struct GameLevelOffset {
    int Offset = 0;

    RECORD_FIELDS(Offset)
};

// The type shares its name with the integer member `levelId` of several structs in this namespace.
// Inside those structs the plain name means the member, so the type has to be written as `struct
// levelId` or with its namespace.
struct levelId {
    int id = 0;

    RECORD_FIELDS(id)
};

/// The result of one play of a level.
struct LevelStats {
    // These members are inherited by FrndChallengeUserLevel and GameState, so a change here
    // reaches both. A new member is not copied by `populateLevelStats` until it is added there.
    int levelId = 0;
    NullableText levelUUID;
    int levelNo = 0;
    int tourId = 0;
    NullableText challengeId;
    int score = 0;
    int time = 0;
    int moves = 0;
    int stars = 0;
    int status = 0;
    int isLocked = 0;
    std::int64_t ts = 0;
    int gamePlayMode = 0;
    int hintUsed = 0;
    int hintPurchased = 0;
    int RVShown = 0;

    RECORD_FIELDS(levelId, levelUUID, levelNo, tourId, challengeId, score, time, moves, stars, status,
                  isLocked, ts, gamePlayMode, hintUsed, hintPurchased, RVShown)
};

// Since it is itself a LevelStats, one such record can be passed to the `populateLevelStats` of
// another. Just the inherited part is read then, so the user and the challenge's own members stay
// as they were.
struct FrndChallengeUserLevel : LevelStats {
    NullableText userId;
    NullableText challengeTs;
    int challengeCompleted = 0;

    /// Takes the result over, frozen.
    void populateLevelStats(const LevelStats& stats);

    // The base type comes first and the names after it are the members added here. Inherited
    // members are not repeated.
    DERIVED_RECORD_FIELDS(LevelStats, userId, challengeTs, challengeCompleted)
};

// Matches LevelStats without `levelUUID`, `levelNo` and `tourId`, but is not derived from it, so
// there is no implicit conversion between the two.
struct UserLevel {
    int levelId = 0;
    NullableText challengeId;
    int score = 0;
    int time = 0;
    int moves = 0;
    int stars = 0;
    int status = 0;
    int isLocked = 0;
    // Text here, but a 64-bit integer in LevelStats and GameLevel. Copying it between them needs a
    // conversion.
    NullableText ts;
    int gamePlayMode = 0;
    int hintUsed = 0;
    int hintPurchased = 0;
    int RVShown = 0;

    RECORD_FIELDS(levelId, challengeId, score, time, moves, stars, status, isLocked, ts, gamePlayMode,
                  hintUsed, hintPurchased, RVShown)
};

struct UserLevelList {
    NullableList<UserLevel> UserLevels;

    RECORD_FIELDS(UserLevels)
};

/// One band of the player level.
struct UserLevelDef {
    int id = 0;
    int startScore = 0;
    int endScore = 0;

    RECORD_FIELDS(id, startScore, endScore)
};

struct ProfileStats {
    int totalNormalLevelPlayed = 0;
    int totalStagesCompleted = 0;

    RECORD_FIELDS(totalNormalLevelPlayed, totalStagesCompleted)
};

struct HintHelperDef {
    int id = 0;
    int levelNo = 0;
    int timeTh = 0;
    int hintId1 = 0;
    int hintId2 = 0;
    int status = 0;
    NullableText updatedAt;

    RECORD_FIELDS(id, levelNo, timeTh, hintId1, hintId2, status, updatedAt)
};

struct Stages {
    NullableText stageId;
    NullableText title;
    int levelStart = 0;
    int levelEnd = 0;
    int isCompleted = 0;
    NullableText rank;
    // A `double`, while `StageScore::score` is an `int`. Assigning this one to the other drops the
    // fraction, so 12.75 becomes 12.
    double score = 0;

    RECORD_FIELDS(stageId, title, levelStart, levelEnd, isCompleted, rank, score)
};

struct StageScore {
    int score = 0;
    int levelsCompleted = 0;

    RECORD_FIELDS(score, levelsCompleted)
};

}  // namespace pellora::dormant
