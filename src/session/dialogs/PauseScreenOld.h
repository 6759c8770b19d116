#pragma once

#include "session/dialogs/PauseScreenBase.h"

namespace pellora {

/// A pause dialog with a music switch, which also stops the play-time counters. It can take the place of
/// `PauseScreen` in the screen templates; the app does not show it.
class PauseScreenOld : public PauseScreenBase {
public:
    static void reloadSaveGame();
    static void reloadNewGame();
    static void onBtnProfileClick() { playClick(); }

private:
    void onCreate() override;
    void onOpened() override;
    void addRestartAnswers(ChoiceDialogSmallTwoBtnsData& question, Action confirm) const override;
    void restartTutorial() override;

    void onBtnMusicClick();
    void onBtnSoundClick();
    void onBtnVibrationClick();

    Node* vibrationBtn = nullptr;
};

}  // namespace pellora
