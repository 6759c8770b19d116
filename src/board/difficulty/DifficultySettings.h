// The stored and the remote form of the difficulty's thresholds.
#pragma once

#include <vector>

#include "board/difficulty/DifficultyRules.h"
#include "foundation/json/Fields.h"

namespace pellora {

struct DifficultySettings {
    DifficultyType difficultyType = DifficultyType::TimeBased;
    /// Linear types: the seconds or the score at which each level ends. Progressive: the seconds at which
    /// each band ends.
    std::vector<float> thresholds;
    /// Progressive: the numbers of milestones at which each band ends.
    std::vector<float> secondaryThresholds;

    RECORD_FIELDS(difficultyType, thresholds, secondaryThresholds)
};

/// The remote game parameter "DiffSettings".
struct DifficultyConfigData : DifficultySettings {
    /// The heights for BonusEase, Medium and Hard.
    std::vector<float> fillThresholds;
    float bonusEaseTarget = 0;

    DERIVED_RECORD_FIELDS(DifficultySettings, fillThresholds, bonusEaseTarget)
};

}  // namespace pellora
