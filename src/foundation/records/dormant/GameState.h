// The state of a level-based game.
#pragma once

#include <list>

#include "foundation/records/dormant/Challenges.h"
#include "foundation/records/dormant/DesignedLevels.h"
#include "foundation/records/dormant/Dormant.h"
#include "foundation/records/dormant/Levels.h"
#include "foundation/records/dormant/Tournaments.h"

namespace pellora::dormant {

template <class Level>
using ListNode = std::optional<typename std::list<Level>::iterator>;

/// The level being played, and where it stands in the list of its mode.
struct GameState : LevelStats {
    NullableText levelDetail;
    NullableText levelSolution;
    ListNode<GameLevel> gameLevelLLNode;
    ListNode<GameLevel> friendChallengeLevelLLNode;
    ListNode<DailyChallengeLevel> dailyChallengeLevelLLNode;
    ListNode<DesignedLevel> designedLevelLLNode;
    ListNode<TournamentLevel> tournamentLevelLLNode;

    DERIVED_RECORD_FIELDS(LevelStats, levelDetail, levelSolution)
};

}  // namespace pellora::dormant
