#pragma once

#include <array>
#include <string>
#include <vector>

#include "foundation/screens/ClosableScreen.h"

namespace pellora {

class ExButton;
class Text;
namespace kit {
class Dialog;
}

enum class ButtonColor { Green, Red, Facebook };

struct ChoiceDialogSmallTwoBtnsData {
    std::string title;
    std::string message;
    std::vector<std::string> buttonTexts;
    /// One for each text; an empty one makes a button that only closes the dialog.
    std::vector<Action> buttonCallbacks;
    /// A red button that acts is drawn in the danger tone. A lone button is green, as every OK is; the
    /// rest stay violet.
    std::vector<ButtonColor> buttonColors;
    /// Runs only when the dialog is left with the back key.
    Action onPop;
};

/// A question with up to two answers, "choice-1" and "choice-2". An answer's callback runs before the pop.
class ChoiceDialogSmallTwoBtns : public ClosableScreen {
public:
    ChoiceDialogSmallTwoBtns() : ClosableScreen(ScreenType::ChoiceDialogSmallTwoBtns) {}

    void Init(const std::any& data) override;
    void CleanUp() override;

private:
    static constexpr size_t buttonCount = 2;

    void onCreate() override;
    void onBtn1Click() { choose(0); }
    void onBtn2Click() { choose(1); }
    void choose(size_t index);
    void dress(size_t index, const ChoiceDialogSmallTwoBtnsData& choice) const;

    kit::Dialog* dialog = nullptr;
    Text* msgText = nullptr;
    std::array<ExButton*, buttonCount> buttons{};
    std::array<Event<>, buttonCount> ClickEvents;
};

}  // namespace pellora
