/*
 * Works out the points of a clear and passes them to the board session, and keeps the caller's
 * combo counters.
 */
#include "board/sand/ClearScoring.h"

#include "board/ports/BoardSessionPort.h"
#include "board/sand/SandRules.h"
#include "foundation/state/Globals.h"

namespace pellora {

void addBoardScore(int points, int combo, Color color, Vec2 screenPosition) {
    boardSession().UpdateScore(points, combo, color, screenPosition, false);
}

void awardClear(int grains, int combo, Color color, Vec2 screenPosition) {
    const int score = clearScore(grains, globals().baseScore(), combo, currentComboLimit());
    if (boardSession().isVisualTutorialRunning()) {
        boardSession().ShowScoreIncrementAnim(score, combo, color, screenPosition);
    } else {
        addBoardScore(score, combo, color, screenPosition);
    }
}

void countLandingWithoutClear(int& combo, int& landings, int limit) {
    // Tested before counting, so the landing that ends the combo is the first of the next count.
    // With limit 3, landings go 1, 2, 3, and the fourth call resets the combo and leaves 1.
    if (landings >= limit) {
        boardSession().OnComboReset();
        combo = 0;
        landings = 0;
    }
    ++landings;
}

}  // namespace pellora
