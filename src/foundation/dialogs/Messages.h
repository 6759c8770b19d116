// Short ways to the common dialogs.
#pragma once

#include "foundation/dialogs/CommonDialogs.h"

namespace pellora {

inline void showWait(Action onPop = {}) {
    screens().pushScreen(ScreenType::Loader, LoaderData{.onPop = std::move(onPop)});
}

inline void hideWait() {
    screens().popScreen(ScreenType::Loader);
}

inline void showInfo(std::string title, std::string text, Anchor alignment = Anchor::Bottom,
                     Action onPop = {}) {
    screens().pushScreen(ScreenType::InfoDialog,
                         InfoData{std::move(title), std::move(text), alignment, std::move(onPop)});
}

/// A question whose first button acts and whose second only closes it.
struct Confirmation {
    const char* title;
    const char* message;
    const char* yes;
    const char* no;
    /// The second button gets the other one of red and green.
    ButtonColor yesColor = ButtonColor::Red;
};

inline void confirm(const Confirmation& question, Lifetime owner, Action onYes) {
    const ButtonColor noColor = question.yesColor == ButtonColor::Red ? ButtonColor::Green : ButtonColor::Red;
    ChoiceDialogSmallTwoBtnsData dialog{.title = question.title, .message = question.message};
    dialog.buttonTexts = {question.yes, question.no};
    dialog.buttonCallbacks = {ownedBy(std::move(owner), std::move(onYes)), Action()};
    dialog.buttonColors = {question.yesColor, noColor};
    screens().pushScreen(ScreenType::ChoiceDialogSmallTwoBtns, dialog);
}

}  // namespace pellora
