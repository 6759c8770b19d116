/*
 * Works out levels from the values passed in and keeps no state, so the caller must hand back the
 * current level each time. The linear functions use the level's number as an index into the
 * thresholds, which ties them to the order of the enum.
 */
#include "board/difficulty/DifficultyRules.h"

#include <algorithm>

namespace pellora {
namespace {

using enum DifficultyLevel;

int rungOf(DifficultyLevel level) {
    return level == BonusEase ? 0 : static_cast<int>(level);
}

DifficultyLevel levelForHeight(DifficultyLevel level, float height, const HeightLimits& limits) {
    if (height > limits.bonusEase) return BonusEase;
    // Keeps the relief from flickering: with limits of 0.8 and 0.6, a height of 0.7 holds
    // BonusEase but doesn't start it.
    if (level == BonusEase && height > limits.bonusEaseTarget) return BonusEase;
    if (height > limits.medium) return Medium;
    return height > limits.hard ? Hard : Extreme;
}

}  // namespace

DifficultyLevel linearLevel(DifficultyLevel level, float progress, const std::vector<float>& thresholds) {
    const int rung = rungOf(level);
    // Extreme has no step above it, and is the one level that can fall back.
    if (level == Extreme) return progress < thresholds.at(rung - 1) ? Hard : Extreme;
    return static_cast<DifficultyLevel>(progress >= thresholds.at(rung) ? rung + 1 : rung);
}

float linearShare(DifficultyLevel level, float progress, const std::vector<float>& thresholds) {
    if (level == Extreme) return 1;
    const int rung = rungOf(level);
    const float start = rung == 0 ? 0 : thresholds.at(rung - 1);
    const float length = thresholds.at(rung) - start;
    // With thresholds 60 and 180, Medium at 90 gives 30 / 120 = 0.25. A level of no length counts
    // as finished, which avoids dividing by zero.
    return length == 0 ? 1 : (progress - start) / length;
}

int GetDifficultyLevel(float value, const std::vector<float>& limits) {
    // A value equal to a limit has passed it: 10 against 10 and 20 gives 1.
    const auto above = std::ranges::find_if(limits, [value](float limit) { return limit > value; });
    return static_cast<int>(above - limits.begin());
}

DifficultyLevel progressiveLevel(DifficultyLevel level, int band, float height, const HeightLimits& limits) {
    switch (band) {
        case 0: return Easy;
        case 1: return levelForHeight(level, height, limits);
        case 2: return Extreme;
        default: return level;
    }
}

}  // namespace pellora
