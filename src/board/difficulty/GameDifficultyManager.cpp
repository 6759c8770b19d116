/*
 * Moves the player's level and keeps what it is counted from. A calculation takes the play time or
 * the score, subtracts the check point, hands the difference to the rule of the current type and
 * stores the level that comes back. The level, the check point and the milestone count are read
 * from the preferences each time, so there is no second copy to keep in step. The thresholds come
 * from the current type's entry in the list; without one the level stays as it is.
 */
#include "board/difficulty/GameDifficultyManager.h"

#include "board/ports/BoardSessionPort.h"
#include "board/progress/GameStatsManager.h"
#include "board/progress/MilestoneManager.h"
#include "foundation/prefs/PlayerPrefManager.h"
#include "foundation/profile/UserProfile.h"
#include "foundation/state/Globals.h"
#include "foundation/util/Saturating.h"

namespace pellora {

using PlayerPrefManager::Get;
using PlayerPrefManager::Set;

void GameDifficultyManager::onEnable() {
    MilestoneManager::OnMilestoneAchived.add(this, [this](int /*score*/) {
        // The count stops at the largest int instead of wrapping round to a negative number.
        Set(PlayerPrefKeys::MilestoneAchived, saturatingAdd(milestoneAchived(), 1));
    });
}

void GameDifficultyManager::onDisable() {
    MilestoneManager::OnMilestoneAchived.remove(this);
}

DifficultyLevel GameDifficultyManager::currentDifficultyLevel() const {
    const auto level = static_cast<DifficultyLevel>(Get(PlayerPrefKeys::DifficultyLevel, 0));
    // A stored number outside the range of the levels reads as Easy, so callers get a real level.
    return level < DifficultyLevel::Easy || level > DifficultyLevel::BonusEase ? DifficultyLevel::Easy
                                                                               : level;
}

void GameDifficultyManager::setLevel(DifficultyLevel level) {
    Set(PlayerPrefKeys::DifficultyLevel, static_cast<int>(level));
}

float GameDifficultyManager::AdvantageCheckPoint() {
    return Get(PlayerPrefKeys::AdvantageCheckPoint, 0.0f);
}

void GameDifficultyManager::SetAdvantageCheckPoint(float checkPoint) {
    Set(PlayerPrefKeys::AdvantageCheckPoint, checkPoint);
}

int GameDifficultyManager::milestoneAchived() const {
    return Get(PlayerPrefKeys::MilestoneAchived, 0);
}

// With the built-in time thresholds, a check point of 400 puts the first one, 180 seconds, at a
// total play time of 580.
void GameDifficultyManager::ResetDifficultyLevel(float checkPoint) {
    Set(PlayerPrefKeys::MilestoneAchived, 0);
    SetAdvantageCheckPoint(checkPoint);
    logInfo("ResetDifficultyLevel check point: {}", AdvantageCheckPoint());
    setLevel(DifficultyLevel::Easy);
}

void GameDifficultyManager::CalculateDifficulty() {
    if (type_ == DifficultyType::Progressive) calculateProgressive();
    if (isLinear(type_)) calculateLinear();
}

void GameDifficultyManager::calculateLinear() {
    const std::vector<float>* thresholds = linearThresholds();
    if (!thresholds) return;
    const float value = currentValue();
    const DifficultyLevel level = currentDifficultyLevel();
    logInfo(
        "GameDifficultyManager: CalculateDifficulty: CurrentValue: {}, CurrentDifficultyLevel: {}, "
        "CurrentDifficultyType: {}",
        value, GetDescription(level), GetDescription(type_));
    setLevel(linearLevel(level, value - AdvantageCheckPoint(), *thresholds));
}

void GameDifficultyManager::calculateProgressive() {
    const DifficultySettings* settings = currentDifficultySettings();
    if (!settings) return;
    const float playTime = currentValue();
    const float height = globals().currentBoarHeightPercentage;
    // Time and milestones must both have got far enough, so the lower band wins. With the built-in
    // numbers, 600 seconds is past both time limits, but 2 milestones are past only the first of
    // theirs, and the milestones decide.
    const int band =
        std::min(GetDifficultyLevel(playTime - AdvantageCheckPoint(), settings->thresholds),
                 GetDifficultyLevel(static_cast<float>(milestoneAchived()), settings->secondaryThresholds));
    // Filled by position: the target comes second here, while `fillThresholds` has no place for
    // it.
    const HeightLimits limits{BonusEaseThreshold(), bonusEaseTargetHeightPercentage(), MediumThreshold(),
                              HardThreshold()};
    const DifficultyLevel level = progressiveLevel(currentDifficultyLevel(), band, height, limits);
    setLevel(level);

    // The time shown is the total. The bands see it less the last figure: 500 with a reset at 400
    // counts as 100.
    boardSession().setDifficultyText(
        fmt::format("DiffLevel:{}\nBoardHeight%:{:.2f}\nTime:{:.2f}\nMilestones:{}\nRevive Reset:{:.2f}",
                    level == DifficultyLevel::Easy ? "Default" : GetDescription(level), height, playTime,
                    milestoneAchived(), AdvantageCheckPoint()));
}

float GameDifficultyManager::GetNextThresholdPercentage() {
    const std::vector<float>* thresholds = linearThresholds();
    if (!thresholds) return 0;
    return linearShare(currentDifficultyLevel(), currentValue() - AdvantageCheckPoint(), *thresholds);
}

const std::vector<float>* GameDifficultyManager::linearThresholds() {
    if (!isLinear(type_)) return nullptr;
    const DifficultySettings* settings = currentDifficultySettings();
    // A list that is too short counts as none. The pointer leads into `difficultySettingsList` and
    // holds only until that list is replaced.
    return settings && settings->thresholds.size() >= linearThresholdCount ? &settings->thresholds : nullptr;
}

float GameDifficultyManager::currentValue() const {
    if (type_ == DifficultyType::ScoreBased) return static_cast<float>(globals().userProfile->score());
    return GameStatsManager::Instance().GetTotalTime(TimeStatsType::GamePlayTime);
}

}  // namespace pellora
