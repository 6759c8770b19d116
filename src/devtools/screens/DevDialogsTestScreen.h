/*
 * Declares a screen whose two level-up handlers share one helper for pushing the dialog.
 */
#pragma once

#include "foundation/screens/ClosableScreen.h"
#include "session/dialogs/DialogData.h"

namespace pellora {

/// Opens the app's dialogs with sample data.
class DevDialogsTestScreen : public ClosableScreen {
public:
    DevDialogsTestScreen() : ClosableScreen(ScreenType::DevDialogsTestScreen) {}

    void Init(const std::any& data) override;

private:
    void onCreate() override;
    void OnBtnLevelUpMileStone();
    void OnBtnLevelUpColorUnlock();
    void showLevelUp(LevelUpDialogData data);

    // Both are null until onCreate, and belong to the page's balance row.
    Text* coinsText = nullptr;
    Node* coinIcon = nullptr;
};

}  // namespace pellora
