/*
 * Maps levels to lifetime scores and moves the profile's level up as the score grows. The level
 * and score live in the profile in `globals()`, which must be loaded before the two static methods
 * are called.
 */
#include "board/progress/LevelManager.h"

#include <array>
#include <cstdint>

#include "foundation/core/Singleton.h"
#include "foundation/ports/ServicesPort.h"
#include "foundation/profile/UserProfile.h"
#include "foundation/state/Globals.h"
#include "foundation/util/Saturating.h"
#include "platform/storage/Preferences.h"

namespace pellora {
namespace {

constexpr StoredFlag levelsWereReset{"LevelsImp"};

constexpr std::array levelStarts{0, 1000, 3000, 5000, 10'000};
constexpr std::int64_t lastListedLevel = levelStarts.size() - 1;
constexpr int laterLevelLength = 5000;

// Levels past the list are 5000 points long each: level 6 starts at 10,000 + 2 * 5000 = 20,000.
// The 64-bit level keeps the product from overflowing, and also the `level + 1` of the caller.
int startOf(std::int64_t level) {
    if (level <= lastListedLevel) return levelStarts[level];
    return saturatingAdd(levelStarts.back(), (level - lastListedLevel) * laterLevelLength);
}

}  // namespace

LevelManager::ScoreSpan LevelManager::GetStartAndTarget() {
    // A negative level would index before the list, so it counts as 0.
    const std::int64_t level = std::max(globals().userProfile->userLevel, 0);
    return {startOf(level), startOf(level + 1)};
}

void LevelManager::CheckLevelUpdate() {
    const auto profile = globals().userProfile;
    // The score must exceed the target: at level 0, 1000 points change nothing and 1001 give level
    // 1. A score that passes several targets needs one call for each.
    if (profile->totalLifeTimeScore <= GetStartAndTarget().target) return;
    profile->userLevel = saturatingAdd(profile->userLevel, 1);
    servicesPort().updateUserProfile(profile, true);
}

void LevelManager::onCreate() {
    claimInstance(instance, *this);
}

void LevelManager::onStart() {
    const auto profile = globals().userProfile;
    // The presence of the key counts, not its value. Without a profile the key stays unset, so a
    // later start can still do the reset.
    if (!profile || platform::prefs().hasKey(levelsWereReset.key)) return;
    profile->totalLifeTimeScore = 0;
    profile->userLevel = 0;
    servicesPort().updateUserProfile(profile, false);
    levelsWereReset.set(true);
}

}  // namespace pellora
