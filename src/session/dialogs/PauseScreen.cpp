/*
 * Adds the sound, vibration and share tiles and the themes button to the shared pause box, and
 * supplies the restart answers and the tutorial step that the base asks for. The controls are
 * created once; whether the optional ones show is decided again at each opening.
 */
#include "session/dialogs/PauseScreen.h"

#include "engine/kit/Kit.h"
#include "foundation/dialogs/ChoiceDialogSmallTwoBtns.h"
#include "foundation/prefs/Switches.h"
#include "foundation/screens/ScreensManager.h"
#include "foundation/share/SharePicture.h"
#include "foundation/state/Globals.h"
#include "session/SandGameManager.h"
#include "session/dialogs/DialogData.h"

namespace pellora {

void PauseScreen::onCreate() {
    using namespace kit;
    // First, because the tiles and the themes button go into the row and the box it creates.
    buildLayout();
    addSwitch("sound", icons::sound, "Sound", &GameSettings::sounds, [this] { onBtnSoundClick(); });
    // The parent tile is kept and not the button, so that hiding it takes the caption along.
    vibrationBtn = addSwitch("vibration", icons::vibration, "Vibration", &GameSettings::vibrate,
                             [this] { onBtnVibrationClick(); })
                       .node()
                       .parent();
    shareBtn = addTile("share", icons::share, "Share", onBtnShareClick).node().parent();
    devOptionsBtn = &button(*dialog, "themes", Tone::Quiet)
                         .sized(metrics::dialogInnerWidth, metrics::rowHeight)
                         .icon(icons::brush)
                         .label("Themes")
                         .onClick(this, &PauseScreen::OnBtnDev)
                         .node();
}

void PauseScreen::onOpened() {
    devOptionsBtn->setActive(Globals::DevUser());
    vibrationBtn->setActive(!isIpad());
    shareBtn->setActive(!isIpad());
}

void PauseScreen::addRestartAnswers(ChoiceDialogSmallTwoBtnsData& question, Action confirm) const {
    // The three lists pair up by position: NO is green and has an empty action, YES is red and
    // confirms.
    question.buttonTexts = {"NO", "YES"};
    question.buttonCallbacks = {Action(), std::move(confirm)};
    question.buttonColors = {ButtonColor::Green, ButtonColor::Red};
}

void PauseScreen::restartTutorial() {
    SandGameManager::Instance->MoveForTutorial();
}

void PauseScreen::onBtnSoundClick() {
    flip(&GameSettings::sounds, SettingKeys::sounds);
    applySoundSwitch();
    // Last, so that the click already obeys the switch.
    playClick();
}

void PauseScreen::onBtnVibrationClick() {
    flip(&GameSettings::vibrate, SettingKeys::vibrate);
    playClick();
}

void PauseScreen::onBtnShareClick() {
    playClick();
    shareGamePicture();
}

void PauseScreen::OnBtnDev() {
    playClick();
    onBtnThemeClick();
}

void PauseScreen::onBtnThemeClick() {
    // When the theme picker reports back, OnBtnBack runs here, so the pause closes along with it.
    screens().pushScreen(ScreenType::GamePlayThemeSelectorScreen,
                         GamePlayThemeSelectorScreenData{.onPop = ownedBy(this, [this] { OnBtnBack(); })});
}

}  // namespace pellora
