#pragma once

#include <functional>
#include <string>
#include <vector>

#include "foundation/screens/ClosableScreen.h"

namespace pellora {

class InputField;
class Text;
namespace kit {
class Dialog;
}

struct InputDialogData {
    std::string title;
    std::string placeHolder;
    /// Blanks do not count towards either limit.
    int minCharLimit = 0;
    int maxCharLimit = 0;
    /// Refused exactly as they stand.
    std::vector<std::string> invalidVals;
    /// Gets the accepted text with its blanks.
    std::function<void(const std::string&)> onSave;
    std::string inputFieldText;
    /// For a secret: the field shows dots.
    bool masked = false;
};

/// What to tell the player about a text that breaks the limits; empty when it is fine. The limits count
/// UTF-16 units, so that they also bound a letter with any number of accents.
std::string inputError(const std::string& text, int minChars, int maxChars,
                       const std::vector<std::string>& invalid);

/// Shakes a box whose input was refused.
void shakeRefused(Node& box);

/// Asks for one line of text.
class InputDialogSmall : public ClosableScreen {
public:
    InputDialogSmall() : ClosableScreen(ScreenType::InputDialogSmall) {}

    void Init(const std::any& data) override;
    void CleanUp() override;

private:
    void onCreate() override;
    void onBtnOkClick();
    void onBtnCancelClick() { OnBtnBack(); }
    void onInputFieldValueChange(const std::string& input);

    kit::Dialog* dialogBox = nullptr;
    InputField* inputField = nullptr;
    Text* errorText = nullptr;
    int minChLimit = 0;
    int maxChlimit = 0;
    std::vector<std::string> invalidValues;
    Event<const std::string&> OnSave;
};

}  // namespace pellora
