#pragma once

#include <string>
#include <vector>

#include "foundation/prefs/GameSettings.h"
#include "foundation/screens/ClosableScreen.h"

namespace pellora {

namespace kit {
class ThickButton;
}
struct ChoiceDialogSmallTwoBtnsData;

/// What the two pause dialogs share: the box with its switches, and the ways out of it.
class PauseScreenBase : public ClosableScreen {
public:
    PauseScreenBase() : ClosableScreen(ScreenType::PauseScreen) {}

    void Init(const std::any& data) override;
    void CleanUp() override;
    void OnBtnBack() override;

protected:
    using Setting = bool GameSettings::*;

    /// Adds the box, with an empty row for `addTile` and `addSwitch` above its buttons.
    void buildLayout();
    /// A square button with a caption. Returns the button; its parent holds both.
    kit::ThickButton& addTile(std::string name, std::string glyph, std::string caption, Action onClick);
    kit::ThickButton& addSwitch(std::string name, std::string glyph, std::string caption, Setting setting,
                                Action onClick);
    /// Flips it, writes it under `key` without flushing, and redraws the switches.
    void flip(Setting setting, const char* key);
    static bool isIpad();

    /// After a valid record was taken and the switches were drawn.
    virtual void onOpened() = 0;
    /// Fills in the two answers of the restart question.
    virtual void addRestartAnswers(ChoiceDialogSmallTwoBtnsData& question, Action confirm) const = 0;
    virtual void restartTutorial() = 0;

    Node* dialog = nullptr;

private:
    struct Switch {
        Setting setting;
        kit::ThickButton* button;
        Node* offOverlay;
    };

    void drawSwitches();
    void onScreenPop() { drawSwitches(); }
    void OnBtnHomeClick();
    void OnBtnSettingsClick();
    void onBtnRestartClick();
    void onResetConfirmation();
    void onBtnTutorialClick();

    Node* tiles_ = nullptr;
    std::vector<Switch> switches_;
};

}  // namespace pellora
