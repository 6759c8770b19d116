#pragma once

#include "session/dialogs/PauseScreenBase.h"

namespace pellora {

/// The pause dialog. The sand and the play-time counters run on behind it.
class PauseScreen : public PauseScreenBase {
private:
    void onCreate() override;
    void onOpened() override;
    void addRestartAnswers(ChoiceDialogSmallTwoBtnsData& question, Action confirm) const override;
    void restartTutorial() override;

    void onBtnSoundClick();
    void onBtnVibrationClick();
    static void onBtnShareClick();
    void OnBtnDev();
    void onBtnThemeClick();

    Node* vibrationBtn = nullptr;
    Node* shareBtn = nullptr;
    Node* devOptionsBtn = nullptr;
};

}  // namespace pellora
