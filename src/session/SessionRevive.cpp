// The game goes on after a continue, with its score and its tray.
#include "board/difficulty/GameDifficultyManager.h"
#include "board/progress/GameStatsManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/state/Globals.h"
#include "foundation/util/Saturating.h"
#include "session/SandGameUIManager.h"
#include "session/revive/ReviveStrategies.h"
#include "session/save/GameDataManager.h"

namespace pellora {

namespace {
constexpr float reviveDelaySeconds = 0.1f;
}

// Counts the revive, eases the difficulty if due, and blocks input until finishRevive. The board
// itself is changed later, in runRevive.
void SandGameManager::Revive() {
    // Saturating, so a count at the top of its range stays there instead of overflowing.
    const int revives = saturatingAdd(Globals::currentReviveCounts.get(), 1);
    Globals::currentReviveCounts.set(revives);
    const float playTime = GameStatsManager::Instance().GetTotalTime(TimeStatsType::GamePlayTime);
    const int limit = globals().reviveCountToRevertDifficulty;
    // With a limit of 3, the third revive resets the difficulty level, and so does each later one.
    if (revives >= limit) GameDifficultyManager::Instance().ResetDifficultyLevel(playTime);
    logInfo("currentReviveCounts {}, gameplay time: {}, limit: {}", revives, playTime, limit);

    isInputEnabled = false;
    isReviving_ = true;
    startSequence(interventions_, runRevive());
}

Sequence SandGameManager::runRevive() {
    co_await gameSeconds(reviveDelaySeconds);
    SoundManager::instance->PlayReviveSound();
    const auto strategy = static_cast<ReviveStrategy>(globals().ReviveLogic);
    if (strategy == ReviveStrategy::DensestColors) {
        ReviveMostDensColor(board());
    } else if (strategy == ReviveStrategy::RandomColors) {
        ReviveRemoveRandomColor(board());
    } else if (strategy == ReviveStrategy::ConnectedRegions) {
        // The only strategy that takes time: input stays off until it has run to its end.
        co_await ReviveWithHighestConnectedTileColor(board());
    } else {
        // Any other value of ReviveLogic wipes the whole board. wipeBoard only starts its
        // animation, so this returns without finishRevive, which would otherwise turn input on
        // while the board is still being filled.
        wipeBoard();
        co_return;
    }
    finishRevive();
}

void SandGameManager::wipeBoard() {
    board().ResetGameOver();
    // The callback resets the screen before it saves, so the save holds the wiped state, and input
    // comes back last.
    startSequence(interventions_, ui().BoardFillWhiteAnimation([this] {
        ui().Reset();
        GameDataManager::Instance().FetchAllGameDataAndSave();
        finishRevive();
    }));
}

void SandGameManager::finishRevive() {
    isReviving_ = false;
    isInputEnabled = true;
}

}  // namespace pellora
