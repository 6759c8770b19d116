#include "foundation/dialogs/ChoiceDialogSmallTwoBtns.h"

#include "engine/core/Strings.h"
#include "engine/kit/Kit.h"
#include "foundation/dialogs/DialogSize.h"
#include "foundation/dialogs/ExButton.h"

namespace pellora {

void ChoiceDialogSmallTwoBtns::onCreate() {
    dialog = &kit::dialog(node(), "");
    msgText = &kit::paragraph(*dialog, "");
    Node& row = kit::row(*dialog, kit::metrics::buttonHeight).node();
    // Neither is green: either may be the answer that deletes something.
    const auto addButton = [&](const char* name, auto onClick) {
        auto& look = kit::button<ExButton>(row, name).sized(340, 140).label("").onClick(this, onClick);
        auto* button = look.node().template get<ExButton>();
        button->Text = look.text();
        return button;
    };
    buttons = {addButton("choice-1", &ChoiceDialogSmallTwoBtns::onBtn1Click),
               addButton("choice-2", &ChoiceDialogSmallTwoBtns::onBtn2Click)};
}

void ChoiceDialogSmallTwoBtns::Init(const std::any& data) {
    for (const ExButton* button : buttons) button->node().setActive(false);
    const auto* choice = unpackRecord<ChoiceDialogSmallTwoBtnsData>(data);
    if (!choice) return;
    dialog->setTitle(toUpper(choice->title));
    msgText->setText(choice->message);
    setOnPop(choice->onPop);

    const size_t count = choice->buttonTexts.size();
    if (count > buttonCount) return logError("The Choice Dialog does not have enough buttons");
    if (choice->buttonCallbacks.size() != count) {
        logError("The Length of buttons[], buttonColors[] and buttonCallbacks[] should be the same");
    } else {
        for (size_t i = 0; i < count; ++i) {
            buttons[i]->node().setActive(true);
            buttons[i]->Text->setText(choice->buttonTexts[i]);
            ClickEvents[i].clear();
            ClickEvents[i].add(this, choice->buttonCallbacks[i]);
        }
    }
    setDialogSize(*dialog);
}

void ChoiceDialogSmallTwoBtns::CleanUp() {
    ClosableScreen::CleanUp();
    for (Event<>& clicked : ClickEvents) clicked.clear();
}

void ChoiceDialogSmallTwoBtns::choose(size_t index) {
    playClick();
    popAfter([&] { ClickEvents[index].raise(); });
}

}  // namespace pellora
