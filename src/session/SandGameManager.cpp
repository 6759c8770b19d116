/*
 * Takes a game from set-up through play to its exit. `Init` sets the screen up on demand, starts
 * the clocks and hands over to the screen's `StartGame`, which may come back to `LoadOrNewGame` to
 * choose between the save, a new game and the demo's pieces. Both planned exits go through
 * `leaveBoard`, which polls until the board is at rest and only then runs the step that saves and
 * switches. `isGameLoaded`, `goingForTransition` and `isAway` mark these phases for the rest of
 * the session.
 */
#include "session/SandGameManager.h"

#include <utility>

#include "board/difficulty/GameDifficultyManager.h"
#include "board/prefill/PrefilledBoardImageDecoder.h"
#include "board/progress/GameStatsManager.h"
#include "board/progress/MilestoneManager.h"
#include "engine/scene/Camera.h"
#include "foundation/scenes/SceneLoadingManager.h"
#include "foundation/screens/ScreensManager.h"
#include "foundation/state/Globals.h"
#include "services/profile/CurrentProfile.h"
#include "session/SandGameUIManager.h"
#include "session/SessionEvents.h"
#include "session/save/GameDataManager.h"
#include "session/tutorial/TutorialManager.h"

namespace pellora {

namespace {
constexpr StoredInt storedInputType{"InputType"};
constexpr float leaveRetrySeconds = 0.01f;

std::vector<TimeStatsType> gameTimers() {
    return {TimeStatsType::GamePlayTime, TimeStatsType::MilestoneTime};
}
}  // namespace

void SandGameManager::onCreate() {
    claimInstance(Instance, *this);
}

void SandGameManager::onEnable() {
    ScreensManager::OnScreenPushed.add(this, &SandGameManager::Handle_ScreenPushed);
}

void SandGameManager::onDisable() {
    ScreensManager::OnScreenPushed.remove(this);
}

void SandGameManager::onStart() {
    SetupGame();
}

SandGameUIManager& SandGameManager::ui() const {
    // The screen must be assigned before this is called; in this file only `SetupGame` and
    // `SetTile` test for that first.
    return *sandGameUIManager;
}

Board2d& SandGameManager::board() const {
    return *ui().board;
}

void SandGameManager::SetupGame() {
    // `onStart` and `Init` both come through here, whichever runs first, so this flag keeps the
    // board from being created twice.
    if (isGameSetup) return;
    inputType = storedInputType.get();
    if (sandGameUIManager) {
        ui().init();
    } else {
        logError("SandGameUIManager is not assigned.");
    }
    isGameSetup = true;
}

void SandGameManager::Init() {
    SetupGame();
    CancelActivePiece();
    // Play counts as entered from here on, but the old value is still needed below to decide about
    // the sand.
    const bool wasAway = std::exchange(isAway, false);
    ui().SetupDevHud();
    GameStatsManager::Instance().StartTimeStat(gameTimers());
    // The jump is a share of the screen's height: a share of 0.1 on a screen 2000 pixels high
    // lifts the held piece by 200.
    ConstantInputOffset = {0, screenSize().y * globals().startingInputJump};
    ui().StartGame();
    // Until its first line a game is not restored from the save, so its sand goes on from where it is.
    if (wasAway && !isFirstLineCleared()) board().OrganizePixels();
}

void SandGameManager::LoadOrNewGame() {
    const bool demoSeen = TutorialManager::isVisualTutorialCompleted();
    const bool hasSave = isFirstLineCleared() && GameDataManager::Instance().HaveGameData() && demoSeen;
    // Set before the branches, because resuming and starting anew both save, and nothing is to be
    // saved while this is off.
    isGameLoaded = true;

    // An old file is resumed even if the demo or the first line is still open; `resumeGame` then
    // marks the demo as seen.
    if (hasSave || GameDataManager::DoesOldFileExist()) {
        try {
            resumeGame();
        } catch (const std::exception& error) {
            logError("Error loading game data: {}", error.what());
            startNewGame();
        }
    } else if (demoSeen) {
        // Quitting on the game-over screen zeroes the score, but leaves the rest of that game behind.
        if (currentProfile().score() == 0) {
            clearProgress();
            GameStatsManager::Instance().ResetTimeStat(gameTimers());
        }
        startNewGame();
    } else {
        TutorialManager::Instance().SetPieces();
        reportGameEvent("Tutorial_Start");
    }
}

void SandGameManager::resumeGame() {
    GameDataManager& saves = GameDataManager::Instance();
    if (GameDataManager::DoesOldFileExist()) TutorialManager::setVisualTutorialCompleted(true);
    // A load can fail in two ways: false ends here with a fresh tray that is saved at once, while
    // an exception goes up to `LoadOrNewGame`, which starts a new game.
    if (saves.LoadGame()) {
        UpdateHUD();
    } else {
        ui().SetPiece();
        saves.FetchAllGameDataAndSave();
    }
    reportGameEvent("Saved_Start");
}

void SandGameManager::startNewGame() {
    ui().SetPiece();
    GameDataManager::Instance().FetchAllGameDataAndSave();
    PrefilledBoardImageDecoder::Instance().SelectAndGenerateBoard();
    reportGameEvent("New_Start");
}

void SandGameManager::Reset(bool didRevived) {
    if (didRevived) return Revive();

    // This has to come before the tray is dealt: dealing can drop a free bomb, which
    // `endInterventions` would destroy again.
    clearProgress();
    isInputEnabled = true;  // A bomb or a revive that is cut short here would never give it back.
    ui().SetPiece();
    PrefilledBoardImageDecoder::Instance().SelectAndGenerateBoard();
    reportGameEvent("New_Start");
    GameStatsManager::Instance().ResetTimeStat(gameTimers());
}

void SandGameManager::clearProgress() {
    endInterventions();
    Globals::currentReviveCounts.set(0);
    GameDifficultyManager::Instance().ResetDifficultyLevel(0);
    currentProfile().setScore(0);
    globals().isHackeruser = false;
    MilestoneManager::Instance().ResetColorUnlockMilestone();
    MilestoneManager::Instance().ResetMilestone();
    UpdateHUD();
    ui().DeactivateBombPopup();
    ui().Reset();
}

void SandGameManager::endInterventions() {
    // The steps are cancelled before the nodes go, so that none of them runs on a bomb that has
    // been destroyed.
    interventions_.cancelAll();
    for (const Handle<Node>& bomb : std::exchange(bombsInFlight_, {})) bomb->destroy();
    // A cancelled revive does not reach its own end, and with this left on `leaveBoard` would
    // retry forever.
    isReviving_ = false;
}

void SandGameManager::MoveToHome() {
    leaveBoard([this] {
        GameDataManager::Instance().FetchAllGameDataAndSave();
        showHome();
        // `leaveBoard` has switched the input off; from here `isAway` is what keeps pieces from
        // being picked up.
        isInputEnabled = true;
    });
}

void SandGameManager::showHome() {
    isAway = true;
    SceneLoadingManager::instance->LoadScene(SceneName::Home);
}

void SandGameManager::coverWithHome(Action onCovered) {
    isAway = true;
    SceneLoadingManager::instance->CoverWithScene(SceneName::Home, std::move(onCovered));
}

void SandGameManager::MoveForTutorial() {
    // The demo gives the input back when it ends.
    leaveBoard([this] {
        endInterventions();
        ui().RestartTutorial();
    });
}

void SandGameManager::leaveBoard(Action leave) {
    ui().DeactivateBombPopup();
    isInputEnabled = false;
    goingForTransition = true;
    // Asked again every 0.01 seconds, so a clear that has half a second to run is polled at most
    // about 50 times. The input stays off for the whole wait, which keeps the player from starting
    // something new.
    if (!isGameLoaded || board().fallingIsPaused || !bombsInFlight_.empty() || isReviving_) {
        delayedCall(this, leaveRetrySeconds, [this, leave = std::move(leave)] { leaveBoard(leave); });
        return;
    }
    leave();
    goingForTransition = false;
}

void SandGameManager::SetTile(int row, int col, SandColor baseColor, float darkenFactor) const {
    // A tile written before the screen or its board exists is dropped without a message.
    if (sandGameUIManager && ui().board) board().SetTile(row, col, baseColor, darkenFactor);
}

void SandGameManager::UpdateHUD() const {
    ui().UpdateHUD();
}

}  // namespace pellora
