// Daily and friend challenges, and daily quests.
#pragma once

#include "foundation/records/dormant/Dormant.h"

namespace pellora::dormant {

// The unscoped enum inside a struct keeps the names qualified, as in `SkillLevel::PRO`, yet lets
// them convert to the int fields of the records without a cast.
struct SkillLevel {
    enum : int { ROOKIE = 10, INTERN = 20, PRO = 30, MASTER = 40 };
};

struct DailyChallengeStatus {
    enum : int { PENDING = 0, INPROGRESS = 50, COMPLETE = 100, ABANDONED = -100 };
};

struct ChallengeStatus {
    // The status lists do not share their numbers. 100 is `ACTIVE` here but `COMPLETE` in
    // `DailyChallengeStatus`, and 111 is `FINISHED` here but `COMPLETED` in `ParticipantStatus`.
    enum : int { FINISHED = 111, FINISHED_TIMEOVER = 110, ACTIVE = 100, COMPLETED = 200 };
};

struct ParticipantStatus {
    // `ABANDONED` is -90 here; -100, its number in `DailyChallengeStatus`, means `DISQUALIFIED`.
    enum : int { PENDING = 0, PLAYING = 50, ABANDONED = -90, DISQUALIFIED = -100, COMPLETED = 111 };
};

struct DailyQuestType {
    // The numbers do not follow the line counts: `Lines_3` is 2 and `Lines_4` is 5, after `Time`.
    enum : int { Score = 0, Lines_Count = 1, Lines_3 = 2, Blocks_Count = 3, Time = 4, Lines_4 = 5 };
};

struct DailyChallenge {
    NullableText challengeId;
    NullableText challengeDt;
    NullableText dailyGameId;
    NullableText dailyWeekGameId;
    NullableText weeklyGameId;
    NullableText lastWeekGameId;
    NullableText dayOfWeek;
    NullableText levels;
    // The default 0 is no member of `SkillLevel`, whose lowest is 10.
    int skillLevel = 0;
    int status = 0;
    int time = 0;
    int isDel = 0;
    int isSynced = 0;

    RECORD_FIELDS(challengeId, challengeDt, dailyGameId, dailyWeekGameId, weeklyGameId, lastWeekGameId,
                  dayOfWeek, levels, skillLevel, status, time, isDel, isSynced)
};

/// A challenge holds each level `id` once.
struct DailyChallengeLevel {
    NullableText challengeId;
    // Unique only within its challenge, so finding a level takes `challengeId` as well.
    int id = 0;
    int levelNo = 0;
    int difficultyLevel = 0;
    NullableText levelDetail;
    NullableText levelSolution;
    int isLocked = 0;
    int score = 0;
    int stars = 0;
    int moves = 0;
    int time = 0;
    int status = 0;
    std::int64_t ts = 0;

    RECORD_FIELDS(challengeId, id, levelNo, difficultyLevel, levelDetail, levelSolution, isLocked, score,
                  stars, moves, time, status, ts)
};

// A type with the same name as a field of the two records above; inside those, the bare name means
// the field.
struct challengeId {
    NullableText id;

    RECORD_FIELDS(id)
};

/// `questType` is one of `DailyQuestType`.
struct DailyQuest {
    int id = 0;
    NullableText title;
    NullableText desc;
    int isLocked = 0;
    int isCompleted = 0;
    int target = 0;
    int reward = 0;
    // The default 0 is a real kind, `Score`, so an unset type cannot be told from a score quest.
    int questType = 0;
    int status = 0;
    NullableText updatedAt;
    NullableText createdAt;

    RECORD_FIELDS(id, title, desc, isLocked, isCompleted, target, reward, questType, status, updatedAt,
                  createdAt)
};

/// A quest arrives from a server in the form in which it is kept.
using DailyQuestJson = DailyQuest;

}  // namespace pellora::dormant
