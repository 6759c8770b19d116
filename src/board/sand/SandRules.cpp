/*
 * Turns board numbers into step pacing, a side of the board and points for a clear. No state is
 * kept here; the combo cap is the one result read from the globals.
 */
#include "board/sand/SandRules.h"

#include <climits>
#include <cstdint>

#include "engine/core/Math.h"
#include "foundation/profile/UserProfile.h"
#include "foundation/state/Globals.h"

namespace pellora {

namespace {
// Both band ends are inclusive: a score of exactly 100,000 still gets `comboLimit0K`.
constexpr int lowScoreBandEnd = 100'000;
constexpr int middleScoreBandEnd = 1'000'000;

/// Up to this combo each clear adds a whole multiple; each later one adds `lateComboBonus`.
constexpr int lastWholeCombo = 3;
constexpr float lateComboBonus = 0.1f;

int truncated(float value) {
    return roundToInt(std::trunc(value));
}
}  // namespace

Cadence Cadence::scaled(int sandSpeed, float factor) {
    // Speed 5 by 0.5 is 2.5 and becomes 3, so the waits fall before steps 0, 3 and 6.
    return Cadence(roundToInt(std::ceil(static_cast<float>(sandSpeed) * factor)));
}

// With 10 columns and 3 at the sides, starts 0 to 2 are left, 3 to 6 centre and 7 up right.
PiecePlacementSide placementSide(int startCol, int boardCols, int sideColumns) {
    if (startCol < sideColumns) return PiecePlacementSide::Left;
    return startCol < boardCols - sideColumns ? PiecePlacementSide::Center : PiecePlacementSide::Right;
}

int currentComboLimit() {
    const int score = globals().userProfile->score();
    if (score <= lowScoreBandEnd) return globals().comboLimit0K;
    return score <= middleScoreBandEnd ? globals().comboLimit100K : globals().comboLimit1M;
}

int clearScore(int grains, float pointsPerGrain, int combo, int comboLimit) {
    const float points = pointsPerGrain * static_cast<float>(grains);
    if (combo <= lastWholeCombo) {
        // Multiplied in 64 bits and then clamped, since a large clear times 3 can exceed an int.
        const std::int64_t score = std::int64_t{combo} * truncated(points);
        return static_cast<int>(std::clamp<std::int64_t>(score, INT_MIN, INT_MAX));
    }
    // For 100 points and a limit of 10, combo 5 gives 2 * 0.1 + 3 = 3.2, so 320; combo 12 counts
    // as 10 and gives 370.
    const float lateCombos = static_cast<float>(std::min(combo, comboLimit)) - lastWholeCombo;
    return truncated(points * (lateCombos * lateComboBonus + lastWholeCombo));
}

}  // namespace pellora
