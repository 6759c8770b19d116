/*
 * Keeps two limits in the globals and uses them both as scores and as seconds. onStart loads them
 * from the preferences, CheckAndUpdateGameDifficulty turns them into the windows of the timed
 * sets, and GetCurrentDifficultyLevel compares the player's score with them. Windows set before
 * onStart rest on the limits that the globals hold at that time.
 */
#include "board/classic/DifficultyManager.h"

#include "board/shapes/DifficultyConfigs.h"
#include "foundation/core/Singleton.h"
#include "foundation/profile/UserProfile.h"
#include "foundation/state/Globals.h"
#include "platform/storage/Preferences.h"

namespace pellora {
namespace {

constexpr int endlessSeconds = 10'000'000;

void setWindow(GameDifficulty type, int startSec, int endSec) {
    NewDifficultyData* set = DifficultyConfigs::instance().GetDifficultyDataTimeBase(type);
    if (!set) return;
    set->startSec = startSec;
    set->endSec = endSec;
}

}  // namespace

void DifficultyManager::onCreate() {
    claimInstance(instance, *this);
}

void DifficultyManager::onStart() {
    platform::Preferences& prefs = platform::prefs();
    // The present global is the fallback, so a missing preference leaves the limit as it was.
    globals().MediumLevelScore = prefs.getInt("MediumLevelScore", globals().MediumLevelScore);
    globals().HardLevelScore = prefs.getInt("HardLevelScore", globals().HardLevelScore);
    prefs.setString("Difficulty_ABTest", "C");
    prefs.flush();
}

void DifficultyManager::CheckAndUpdateGameDifficulty() {
    const Globals& state = globals();
    if (state.gameSettings.gamePlayMode == GamePlayMode::ADVENTURE) return;
    setWindow(GameDifficulty::Easy, 0, state.MediumLevelScore);
    setWindow(GameDifficulty::Medium, state.MediumLevelScore, state.HardLevelScore);
    setWindow(GameDifficulty::Hard, state.HardLevelScore, endlessSeconds);
}

int DifficultyManager::GetCurrentDifficultyLevel() {
    const int score = globals().userProfile->score();
    // A score equal to a limit belongs to the level above: with limits 500 and 1500, 499 is Easy,
    // 500 Medium and 1500 Hard.
    if (score < globals().MediumLevelScore) return static_cast<int>(GameDifficulty::Easy);
    return static_cast<int>(score < globals().HardLevelScore ? GameDifficulty::Medium : GameDifficulty::Hard);
}

}  // namespace pellora
