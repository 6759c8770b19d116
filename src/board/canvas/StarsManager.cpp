/*
 * Allows at most one star a turn. PrepareNewTurn clears the last turn's state and draws whether
 * this turn may have a star; until its first call ShouldAssignStar gives -1. The switch and the
 * total are static and go straight to the preferences, so they need no instance.
 */
#include "board/canvas/StarsManager.h"

#include "engine/core/Random.h"
#include "foundation/core/Singleton.h"
#include "foundation/prefs/StoredValues.h"
#include "foundation/util/Saturating.h"

namespace pellora {
namespace {

constexpr StoredFlag starsEnabled{"starsEnabled"};
constexpr StoredInt starsCollected{"starsCollected"};

}  // namespace

void StarsManager::onCreate() {
    claimInstance(instance, *this);
}

bool StarsManager::IsStarsEnabled() {
    return starsEnabled.get();
}

void StarsManager::EnableStars(bool enabled) {
    starsEnabled.set(enabled);
}

int StarsManager::GetTotalStars() {
    return starsCollected.get();
}

void StarsManager::AddStarsCollected(int count) {
    starsCollected.set(saturatingAdd(GetTotalStars(), count));
}

void StarsManager::PrepareNewTurn() {
    starAssignedThisTurn = false;
    allowStarThisTurn = rng().value() < starSpawnProbability;
}

int StarsManager::ShouldAssignStar(const IntMatrix& shape) {
    const auto cells = static_cast<int>(std::ranges::count_if(shape, [](int entry) { return entry != 0; }));
    // These tests come before the flag is set, so a refused or empty shape doesn't use up the
    // turn's star.
    if (!IsStarsEnabled() || !allowStarThisTurn || starAssignedThisTurn || cells == 0) return -1;
    starAssignedThisTurn = true;
    return rng().range(0, cells);
}

}  // namespace pellora
