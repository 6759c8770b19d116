/*
 * Watches how a combo is played and sets `Globals::isHackeruser` anew at each check. `checkPile`
 * judges the height and shape of the sand and keeps a running count of moves that show a pattern,
 * while `checkPlacement` counts centre drops. Both start over once the combo falls below two. They
 * share `lastEventSentCount` but keep different things in it, so one combo should be followed by
 * the same check throughout.
 */
#include "session/dealing/PatternWatch.h"

#include "board/pattern/PatternDetector.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "foundation/state/Globals.h"
#include "services/AppManager.h"

namespace pellora {

namespace {
/// A combo below this clears all suspicion.
constexpr int comboLimitForCount = 2;
constexpr int logEventLimitCount = 10;
constexpr int lowestPatternRows = 20;
/// A pile in the middle counts as this much taller than it is.
constexpr float centreHeightFactor = 1.3f;
constexpr int movesPerRound = 7;

void stepCount(int& count, bool up) {
    // A miss takes one step back rather than clearing the count: 5 becomes 4, and 0 stays 0.
    count = up ? count + 1 : std::max(count - 1, 0);
}

void report(int comboCount, int moves) {
    appManager().sendHackerEvent("hacker", comboCount, moves);
    AppManager::showDebugLog(fmt::format("Log event: {}", moves));
}

/// Stores the pile's height and pattern, and tells whether it has one.
bool classifyPile(const TileGrid& cells) {
    Globals& state = globals();
    int height = PatternDetector::GetHeight(cells, cells.rows(), cells.cols());
    // At this point the pattern is still that of the previous check. A pile once found to be
    // centred thus stays above the height limit for longer: a height of 11 counts as ceil(14.3) =
    // 15.
    if (static_cast<PatternType>(state.patternType) == PatternType::Center) {
        height = static_cast<int>(std::ceil(centreHeightFactor * static_cast<float>(height)));
    }
    const PatternType pattern =
        height < state.hackerPatternHeightLimit
            ? PatternType::None
            : PatternDetector::DetectPattern(cells, cells.rows(), cells.cols(), lowestPatternRows);
    state.hackerPatternHeight = height;
    state.patternType = static_cast<int>(pattern);
    return pattern != PatternType::None;
}
}  // namespace

void PatternWatch::checkPile(const TileGrid& cells, int comboCount) {
    Globals& state = globals();
    if (comboCount < comboLimitForCount) {
        state.hackerPatternHeight = state.hackerPatternMovesCount = lastEventSentCount = 0;
        state.patternType = static_cast<int>(PatternType::None);
        state.isHackeruser = false;
        return;
    }

    const bool hasPattern = classifyPile(cells);
    stepCount(state.hackerPatternMovesCount, hasPattern);
    state.isHackeruser = hasPattern && comboCount >= state.difficultyStartPoint &&
                         state.hackerPatternMovesCount >= state.hackerPatternMinValidMoves;
    stepCount(lastEventSentCount, state.isHackeruser);
    // `std::exchange` hands over the count and zeroes it in one step, so the next report needs ten
    // more net suspect moves.
    if (lastEventSentCount >= logEventLimitCount) report(comboCount, std::exchange(lastEventSentCount, 0));
}

void PatternWatch::checkPlacement(PiecePlacementSide side, int comboCount) {
    // Has to come first, as it reads the previous placement's verdict, which is replaced below.
    countPlacement(side, comboCount);
    // After a report at 10 the next comes at 20, even if the count dips in between.
    if (peakPlacementCount - lastEventSentCount >= logEventLimitCount) {
        lastEventSentCount = peakPlacementCount;
        report(comboCount, peakPlacementCount);
    }

    const bool suspect = peakPlacementCount >= globals().peakPlacementLimit;
    globals().isHackeruser = suspect;
    if (suspect) {
        peakUnqColorMovesCount = (peakUnqColorMovesCount + 1) % movesPerRound;
        AppManager::showDebugLog(fmt::format("peakUnqColorMovesCount: {}", peakUnqColorMovesCount));
    }
    AppManager::showDebugLog(
        fmt::format("PeakPosCount: {}, isHackeruser = {}", peakPlacementCount, truthText(suspect)));
}

void PatternWatch::countPlacement(PiecePlacementSide side, int comboCount) {
    if (comboCount < comboLimitForCount) {
        peakPlacementCount = peakUnqColorMovesCount = lastEventSentCount = 0;
    } else if (side == PiecePlacementSide::Center) {
        ++peakPlacementCount;
    } else if (!globals().isHackeruser && peakPlacementCount > 0) {
        // Off-centre drops count back only while the player isn't suspected, so a few pieces
        // placed elsewhere don't undo a verdict.
        --peakPlacementCount;
        peakUnqColorMovesCount = 0;
    }
}

}  // namespace pellora
