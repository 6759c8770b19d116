// Tournaments and their levels.
#pragma once

#include "foundation/records/dormant/Dormant.h"

namespace pellora::dormant {

// The numbers rise in steps, and the three closed states are the highest. `state >= CLOSED_RTBA`
// therefore covers 9000, 9900 and 9999 but not INP at 1000. A new state needs a number that keeps
// this order.
struct TournamentState {
    enum : int {
        NON_SCHEDULED = 10,
        SCHEDULED = 100,
        INP = 1000,
        CLOSED_RTBA = 9000,
        CLOSED_RA = 9900,
        CLOSED = 9999
    };
};

struct Tournament {
    int _id = 0;
    NullableText tourTitle;
    NullableText tourInfo;
    int league = 0;
    // The dates are text, so they have to be parsed before they are compared with a `DateTime` or
    // used to work out the time left.
    NullableText startDt;
    NullableText endDt;
    NullableText resultDt;
    // The default of 0 is not a TournamentState value, and it sorts below NON_SCHEDULED.
    int state = 0;
    NullableText stateDt;
    NullableText updatedAt;
    NullableText serverTime;
    int preResultTourId = 0;
    int isCompleted = 0;
    int totalLevel = 0;
    int played = 0;

    RECORD_FIELDS(_id, tourTitle, tourInfo, league, startDt, endDt, resultDt, state, stateDt, updatedAt,
                  serverTime, preResultTourId, isCompleted, totalLevel, played)
};

// Close to GameLevel but a separate type: it adds `tourId`, `levelType` and `createdAt`, and lacks
// `ts`, the hint counters and `RVShown`. Code for one does not accept the other.
struct TournamentLevel {
    int id = 0;
    int tourId = 0;
    int levelType = 0;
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
    int isSynced = 0;
    int status = 0;
    NullableText updatedAt;
    NullableText createdAt;

    RECORD_FIELDS(id, tourId, levelType, levelNo, levelDetail, levelSolution, star1Time, star2Time, star3Time,
                  isLocked, difficultyLevel, score, moves, time, stars, isSynced, status, updatedAt,
                  createdAt)
};

struct TourScore {
    int tourId = 0;
    int score = 0;

    RECORD_FIELDS(tourId, score)
};

}  // namespace pellora::dormant
