/*
 * Handles the opening, the cleanup and the buttons common to the pause dialogs. Init draws the
 * switches and then lets the subclass adjust its controls. Back resumes the play-time counters,
 * Home ends two of them, and Restart first asks a question whose answers the subclass fills in.
 */
#include "session/dialogs/PauseScreenBase.h"

#include "board/progress/GameStatsManager.h"
#include "foundation/dialogs/ChoiceDialogSmallTwoBtns.h"
#include "foundation/dialogs/DialogSize.h"
#include "foundation/prefs/PlayerPrefManager.h"
#include "foundation/prefs/Switches.h"
#include "foundation/screens/ScreenData.h"
#include "foundation/screens/ScreensManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/state/Globals.h"
#include "foundation/text/Texts.h"
#include "platform/device/Device.h"
#include "services/AppManager.h"
#include "session/SandGameManager.h"
#include "session/dialogs/DialogData.h"

namespace pellora {

namespace {
/// Height over width; a tenth taller than for the other dialogs.
constexpr float designedAspect = 1.1f * 16 / 9;
}  // namespace

void PauseScreenBase::Init(const std::any& data) {
    const auto* record = unpackRecord<PauseScreenData>(data);
    // Unusable data leaves the dialog as it was, without a new handler or a call to onOpened.
    if (!record) return;
    setOnPop(record->onPop);
    drawSwitches();
    onOpened();
    setDialogSize(*dialog, designedAspect);
}

void PauseScreenBase::CleanUp() {
    ClosableScreen::CleanUp();
    // The board closes this dialog when the game is lost. A question left open would come back over the next.
    if (screens().isScreenTypeInStack(ScreenType::ChoiceDialogSmallTwoBtns))
        screens().popScreen(ScreenType::ChoiceDialogSmallTwoBtns);
}

bool PauseScreenBase::isIpad() {
    return platform::device().model.find("iPad") != std::string::npos;
}

void PauseScreenBase::flip(Setting setting, const char* key) {
    flipSwitch(setting, key);
    // The pictures are drawn from the settings, so they have to follow the change.
    drawSwitches();
}

void PauseScreenBase::OnBtnBack() {
    playClick();
    OnPop.raise();
    // Called for both pause dialogs, though only one of them pauses the counters in onOpened.
    GameStatsManager::Instance().ResumeAllPausedStats();
    popSelf();
}

void PauseScreenBase::OnBtnHomeClick() {
    Globals::IsPauseOnBoardingDone.set(true);
    playClick();
    // Ended and not resumed, since the player leaves the game.
    GameStatsManager::Instance().EndTimeStat({TimeStatsType::GamePlayTime, TimeStatsType::MilestoneTime});
    SandGameManager::Instance->MoveToHome();
    popSelf();
}

void PauseScreenBase::OnBtnSettingsClick() {
    playClick();
    // The settings can change while that screen is open, so the switches are redrawn on return.
    screens().pushScreen(ScreenType::Settings,
                         SettingsData{.onPop = ownedBy(this, [this] { onScreenPop(); })});
}

void PauseScreenBase::onBtnRestartClick() {
    playClick();
    ChoiceDialogSmallTwoBtnsData question;
    question.title = Texts::resetGameTitle;
    question.message = Texts::resetGameMsg;
    addRestartAnswers(question, ownedBy(this, [this] { onResetConfirmation(); }));
    screens().pushScreen(ScreenType::ChoiceDialogSmallTwoBtns, question);
}

void PauseScreenBase::onResetConfirmation() {
    globals().blockInterstitialAds = false;
    // The save belongs to the game being given up, so it goes before the new one starts.
    appManager().deleteSavedGame();
    SandGameManager::Instance->Reset(false);
    popSelf();
    SandGameManager::Instance->UpdateHUD();
    // A missing entry reads as 0, so the game sound is held back until the tutorial has been
    // shown.
    if (PlayerPrefManager::Get(PlayerPrefKeys::TutorialShown, 0) != 0)
        SoundManager::instance->PlayGameSound();
}

void PauseScreenBase::onBtnTutorialClick() {
    playClick();
    restartTutorial();
    close();
}

}  // namespace pellora
