// How the difficulty level follows play time, score and the height of the sand.
#pragma once

#include <array>
#include <vector>

#include "foundation/util/EnumDescription.h"

namespace pellora {

/// `BonusEase` is the relief that the progressive rule gives under a high pile.
enum class DifficultyLevel { Easy, Medium, Hard, Extreme, BonusEase };

/// Under `None` the level never moves. `TimeBased` and `ScoreBased` are the linear types.
enum class DifficultyType { None = -1, TimeBased, ScoreBased, Progressive };

constexpr auto enumMembers(DifficultyLevel) {
    using enum DifficultyLevel;
    return std::to_array<EnumMember<DifficultyLevel>>(
        {{Easy, "Easy"}, {Medium, "Medium"}, {Hard, "Hard"}, {Extreme, "Extreme"}, {BonusEase, "BonusEase"}});
}

constexpr auto enumMembers(DifficultyType) {
    using enum DifficultyType;
    return std::to_array<EnumMember<DifficultyType>>(
        {{None, "None"}, {TimeBased, "TimeBased"}, {ScoreBased, "ScoreBased"}, {Progressive, "Progressive"}});
}

inline bool isLinear(DifficultyType type) {
    return type == DifficultyType::TimeBased || type == DifficultyType::ScoreBased;
}

/// One for each level from Easy to Extreme. The two linear functions need that many.
inline constexpr std::size_t linearThresholdCount = 4;

/// At most one step from `level`. `progress` is the time or score since the check point; BonusEase counts as
/// Easy.
DifficultyLevel linearLevel(DifficultyLevel level, float progress, const std::vector<float>& thresholds);
/// 0 where `level` begins and 1 where it ends.
float linearShare(DifficultyLevel level, float progress, const std::vector<float>& thresholds);

/// The index of the first limit above `value`; their number when there is none.
int GetDifficultyLevel(float value, const std::vector<float>& limits);

/// Heights of the sand, as shares of the way to the game-over line.
struct HeightLimits {
    float bonusEase = 0;
    /// BonusEase holds until the sand is down to this.
    float bonusEaseTarget = 0;
    float medium = 0;
    float hard = 0;
};

/// Band 0 is Easy and band 2 Extreme; in band 1 lower sand means a harder game; later bands keep `level`.
DifficultyLevel progressiveLevel(DifficultyLevel level, int band, float height, const HeightLimits& limits);

}  // namespace pellora
