/*
 * Adds music, sound and vibration switches to the shared pause box and pauses the play-time
 * counters when it opens. It also offers two static ways to load the game scene again, with the
 * saved game or without it.
 */
#include "session/dialogs/PauseScreenOld.h"

#include "board/progress/GameStatsManager.h"
#include "engine/kit/Kit.h"
#include "foundation/core/EventBusManager.h"
#include "foundation/dialogs/ChoiceDialogSmallTwoBtns.h"
#include "foundation/scenes/SceneLoadingManager.h"
#include "foundation/state/Globals.h"
#include "services/AppManager.h"
#include "session/SandGameManager.h"
#include "session/SandGameUIManager.h"

namespace pellora {

void PauseScreenOld::onCreate() {
    buildLayout();
    addSwitch("music", kit::icons::music, "Music", &GameSettings::music, [this] { onBtnMusicClick(); });
    addSwitch("sound", kit::icons::sound, "Sound", &GameSettings::sounds, [this] { onBtnSoundClick(); });
    const kit::ThickButton& vibration = addSwitch("vibration", kit::icons::vibration, "Vibration",
                                                  &GameSettings::vibrate, [this] { onBtnVibrationClick(); });
    // The tile, so that the caption is hidden together with the button.
    vibrationBtn = vibration.node().parent();
}

void PauseScreenOld::onOpened() {
    // OnBtnBack in the base is the counterpart that resumes them.
    GameStatsManager::Instance().PauseAllRunningStats();
    vibrationBtn->setActive(!isIpad());
}

void PauseScreenOld::addRestartAnswers(ChoiceDialogSmallTwoBtnsData& question, Action confirm) const {
    // YES comes first here, and all three lists have to keep that order.
    question.buttonTexts = {"YES", "NO"};
    question.buttonCallbacks = {std::move(confirm), Action()};
    question.buttonColors = {ButtonColor::Red, ButtonColor::Green};
}

void PauseScreenOld::restartTutorial() {
    SandGameManager::Instance->sandGameUIManager->RestartTutorial();
}

void PauseScreenOld::onBtnMusicClick() {
    playClick();
    flip(&GameSettings::music, SettingKeys::music);
    // Published after the flip, so that listeners read the new value.
    EventBusManager::publishEvent(EvtType::MusicSettingChange);
}

void PauseScreenOld::onBtnSoundClick() {
    // The click comes before the flip and so follows the old setting: it is heard when sound is
    // turned off, not when it is turned on.
    playClick();
    flip(&GameSettings::sounds, SettingKeys::sounds);
}

void PauseScreenOld::onBtnVibrationClick() {
    playClick();
    flip(&GameSettings::vibrate, SettingKeys::vibrate);
}

void PauseScreenOld::reloadSaveGame() {
    globals().blockInterstitialAds = false;
    SceneLoadingManager::instance->LoadScene(SceneName::GamePlay);
}

void PauseScreenOld::reloadNewGame() {
    // Deleted before the scene loads, so that the old game is not there to be picked up.
    appManager().deleteSavedGame();
    reloadSaveGame();
}

}  // namespace pellora
