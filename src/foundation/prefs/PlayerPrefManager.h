// Typed access to the preferences that features name by an enum member.
#pragma once

#include <string>

#include "foundation/prefs/StoredValues.h"

namespace pellora {

/// A member's name is its key in the store.
enum class PlayerPrefKeys {
    userId,
    TutorialShown,
    GameData,
    TargetMilestone,
    ColorUnlockMilestone,
    PreviousMilestone,
    avatar,
    firstName,
    userCountry,
    HasMigratedData,
    SelectedGamePlayTheme,
    DifficultyLevel,
    FontIndex,
    AdvantageCheckPoint,
    MilestoneAchived,
    DifficultySettings,
    DiffBonusEaseThreshold,
    DiffMediumThreshold,
    DiffHardThreshold,
    DiffBonuseEaseTarget,
    WandOnboardingShown,
};

namespace PlayerPrefManager {

int Get(PlayerPrefKeys key, int defaultValue);
float Get(PlayerPrefKeys key, float defaultValue);
std::string Get(PlayerPrefKeys key, const std::string& defaultValue);

/// Each of these flushes the store.
void Set(PlayerPrefKeys key, int value);
void Set(PlayerPrefKeys key, float value);
void Set(PlayerPrefKeys key, const std::string& value);

bool HasKey(PlayerPrefKeys key);

inline constexpr StoredInt AdventureABTest{"AdventureABTest"};
inline constexpr StoredInt AdventureReviveCount{"AdventureReviveCount"};
inline constexpr StoredInt AdventureStageMonth{"AdventureStageMonth"};
inline constexpr StoredInt AdventureStage{"AdventureStage", 1};
inline constexpr StoredInt AdventureLevel{"AdventureLevel", 1};

}  // namespace PlayerPrefManager

}  // namespace pellora
