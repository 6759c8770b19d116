/*
 * Moves the score milestones and the number of colours upward during a game, with the current
 * position of both in the preferences. The `Update` methods climb at most one rung per call, while
 * the `Change` methods jump to where a score belongs. A reached milestone is stored first and then
 * goes through `MileStoneEvent`, which reports it and notifies the listeners. A new colour also
 * triggers a milestone check.
 */
#include "board/progress/MilestoneManager.h"

#include "board/progress/GameStatsManager.h"
#include "board/sand/GameOverFlow.h"
#include "foundation/prefs/PlayerPrefManager.h"
#include "foundation/state/Globals.h"
#include "foundation/util/Saturating.h"

namespace pellora {
namespace {

using PlayerPrefManager::Get;
using PlayerPrefManager::Set;

constexpr int startingColors = 4;

/// Milestones lie further apart at higher scores.
constexpr int middleScores = 100'000;
constexpr int highScores = 1'000'000;
constexpr int lowStep = 25'000;
constexpr int middleStep = 50'000;
constexpr int highStep = 100'000;

// The lists must ascend, as `colorsEarnedBy` searches them by bisection.
constexpr std::array usualUnlocks{50'000, 100'000, 250'000, 500'000};
constexpr std::array slowUnlocks{50'000, 250'000, 500'000, 1'000'000};
constexpr std::array classicUnlocks{5'000, 10'000, 25'000, 50'000};

int stepAt(int score) {
    if (score < middleScores) return lowStep;
    return score < highScores ? middleStep : highStep;
}

void storeMilestones(int previous, int step) {
    Set(PlayerPrefKeys::PreviousMilestone, previous);
    Set(PlayerPrefKeys::TargetMilestone, saturatingAdd(previous, step));
}

}  // namespace

int MilestoneManager::GetTargetMilestone() const {
    return Get(PlayerPrefKeys::TargetMilestone, lowStep);
}

int MilestoneManager::GetPreviousMilestone() const {
    return Get(PlayerPrefKeys::PreviousMilestone, 0);
}

int MilestoneManager::GetColorUnlockMilestone() const {
    return Get(PlayerPrefKeys::ColorUnlockMilestone, startingColors);
}

void MilestoneManager::ResetMilestone() {
    storeMilestones(0, lowStep);
}

void MilestoneManager::ResetColorUnlockMilestone() {
    Set(PlayerPrefKeys::ColorUnlockMilestone, startingColors);
}

bool MilestoneManager::UpdateMilestone(int score) {
    const int target = GetTargetMilestone();
    if (score < target) return false;
    // The new target builds on the old one, but the step depends on the score. At 110,000 points
    // with target 75,000, the previous milestone becomes 75,000 and the target 125,000. It is
    // stored before the event, which passes the new target on.
    storeMilestones(target, stepAt(score));
    MileStoneEvent(score, GetTargetMilestone());
    return true;
}

bool MilestoneManager::UpdateColorUnlockMilestone(int score) {
    // A stored count below 4 is treated as 4. If the score has earned 7 colours and 5 are stored,
    // this call stores 6 and the next one 7.
    const int colors = std::max(GetColorUnlockMilestone(), startingColors);
    if (colorsEarnedBy(score) <= colors) return false;
    Set(PlayerPrefKeys::ColorUnlockMilestone, colors + 1);
    UpdateMilestone(score);
    return true;
}

void MilestoneManager::ChangeUnlockMilestone(int score) {
    // A restored score keeps the middle step also beyond a million.
    const int step = std::min(stepAt(score), middleStep);
    // The integer division rounds down to a multiple of the step: 130,000 gives 100,000 and a
    // target of 150,000, and 1,230,000 gives 1,200,000 and 1,250,000.
    storeMilestones(score / step * step, step);
    logInfo("Save game Testing : ChangeUnlockMilestone: targetMilestone: {} previousMilestone: {} score: {}",
            GetTargetMilestone(), GetPreviousMilestone(), score);
}

void MilestoneManager::ChangeColorUnlockMilestone(int score) {
    // Takes over the earned number at once, even if it is lower than the stored one.
    const int colors = colorsEarnedBy(score);
    Set(PlayerPrefKeys::ColorUnlockMilestone, colors);
    logInfo("Save game Testing : ChangeColorUnlockMilestone: colorUnlockMilestone: {} score: {}", colors,
            score);
}

void MilestoneManager::MileStoneEvent(int score, int nextScoreTarget) {
    const std::string name = "score_milestone";
    const EventParams::value_type nextTarget{"nextTragetScore", std::to_string(nextScoreTarget)};
    if (globals().isBackendInit) {
        servicesPort().sendAnalyticsEvent(name, {{"score", std::to_string(score)}, nextTarget});
    }

    GameStatsManager& stats = GameStatsManager::Instance();
    EventParams params = scoreAndTimeEventParams();
    params.insert(nextTarget);
    // Read before the reset below, which would bring it back to about zero.
    params["milestoneTime"] = fmt::format("{}", stats.GetTotalTime(TimeStatsType::MilestoneTime));
    servicesPort().sendAttributionEvent(name, params);

    stats.ResetTimeStat({TimeStatsType::MilestoneTime});
    // Raised last, so listeners find the timer restarted and, when called from `UpdateMilestone`,
    // the new target stored.
    OnMilestoneAchived.raise(score);
}

const MilestoneManager::UnlockScores& MilestoneManager::colorUnlockMilestoneList() {
    if (!_colorUnlockMilestoneList) {
        const UnlockScores& byMode = globals().ZQMode ? classicUnlocks : usualUnlocks;
        // `OldColorUnlockLogic` wins over `ZQMode`. The choice is kept, so later changes of the
        // flags have no effect on this object.
        _colorUnlockMilestoneList = globals().OldColorUnlockLogic ? slowUnlocks : byMode;
    }
    return *_colorUnlockMilestoneList;
}

int MilestoneManager::colorsEarnedBy(int score) {
    const UnlockScores& unlocks = colorUnlockMilestoneList();
    // A score equal to an entry has earned its colour: with the usual list, 49,999 gives 4 and
    // 50,000 gives 5.
    return startingColors + static_cast<int>(std::ranges::upper_bound(unlocks, score) - unlocks.begin());
}

}  // namespace pellora
