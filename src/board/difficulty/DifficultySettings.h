// The stored and the remote form of the difficulty's thresholds.
#pragma once

#include <optional>
#include <string_view>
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

    static constexpr std::string_view entryKey = "difficultyType";

    RECORD_FIELDS(difficultyType, thresholds, secondaryThresholds)
};

/// The remote game parameter "DiffSettings". A value that it leaves out, or gives as null, keeps the one in
/// force.
struct DifficultyConfigData {
    DifficultyType difficultyType = DifficultyType::TimeBased;
    std::optional<std::vector<float>> thresholds;
    std::optional<std::vector<float>> secondaryThresholds;
    /// The heights for BonusEase, Medium and Hard.
    std::vector<float> fillThresholds;
    std::optional<float> bonusEaseTarget;

    RECORD_FIELDS(difficultyType, thresholds, secondaryThresholds, fillThresholds, bonusEaseTarget)
};

}  // namespace pellora
