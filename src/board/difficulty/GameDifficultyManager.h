// The player's current difficulty level, which the session consults when it deals colours.
#pragma once

#include <optional>
#include <vector>

#include "board/difficulty/DifficultyRules.h"
#include "board/difficulty/DifficultySettings.h"
#include "foundation/core/Singleton.h"

namespace pellora {

/// Time and milestones count from a check point. The level, the check point and the limits live in the
/// preferences; the type does not, and is `None` until the remote settings or a developer choose one.
class GameDifficultyManager : public Singleton<GameDifficultyManager> {
public:
    GameDifficultyManager();

    /// A sample of the remote settings, for `CreateJsonString`.
    DifficultyConfigData editorDifficultyConfigData;
    /// One entry for each type that can be chosen. Changes take effect at once.
    std::vector<DifficultySettings> difficultySettingsList;

    // The level.

    /// Moves the level by the rule of the current type.
    void CalculateDifficulty();
    DifficultyLevel currentDifficultyLevel() const;
    /// How far the player is through the current level, 0 at its start and 1 at its end. Always 0 unless
    /// the type is linear.
    float GetNextThresholdPercentage();
    /// Back to Easy, counting from that play time or score.
    void ResetDifficultyLevel(float checkPoint);

    static float AdvantageCheckPoint();
    static void SetAdvantageCheckPoint(float checkPoint);
    /// Score milestones reached since the last reset.
    int milestoneAchived() const;

    // The type and its thresholds.

    DifficultyType currentDifficultyType() const { return type_; }
    /// A change of type starts again at Easy, with the thresholds that are in the list now.
    void UpdateCurrentDifficultyType(DifficultyType type);
    /// The same, but the stored thresholds replace the list when they are next needed.
    void SetDifficultyType(DifficultyType type);
    /// Applies and stores the remote settings, keeping the level. Settings with too few numbers are refused.
    void UpdateDifficultySettingsFromData(const std::optional<DifficultyConfigData>& data);

    /// The first entry of that type in the list, or null.
    DifficultySettings* settingsOf(DifficultyType type);
    /// The current type's entry, or null. Unless it has been selected, the stored list is loaded first.
    DifficultySettings* currentDifficultySettings();
    /// Selects the current type's entry, if it has one.
    void UpdateCurrentDifficultySettings();
    /// A list that is not given stays as it is.
    void UpdateThreshold(DifficultyType type, const std::optional<std::vector<float>>& thresholds,
                         const std::optional<std::vector<float>>& secondaryThresholds);
    void SaveCurrentDifficultySettings() const;

    // The progressive rule's heights of the sand; see `HeightLimits`.

    float BonusEaseThreshold() const;
    float MediumThreshold() const;
    float HardThreshold() const;
    float bonusEaseTargetHeightPercentage() const;
    void setBonusEaseThreshold(float height);
    void setMediumThreshold(float height);
    void setHardThreshold(float height);
    void setBonusEaseTargetHeightPercentage(float height);
    /// BonusEase, Medium and Hard, in that order. A shorter list is ignored.
    void UpdateFillThresholds(const std::vector<float>& heights);

    /// Logs the sample as JSON, to start a remote setting from.
    void CreateJsonString() const;

private:
    void onEnable() override;
    void onDisable() override;

    void setLevel(DifficultyLevel level);
    void calculateLinear();
    void calculateProgressive();
    /// Null unless the current type is linear and has enough of them.
    const std::vector<float>* linearThresholds();
    /// The play time or the score, whichever the type goes by.
    float currentValue() const;

    DifficultyType type_ = DifficultyType::None;
    /// The type whose entry in the list is the one in force.
    std::optional<DifficultyType> selectedType_;
};

}  // namespace pellora
