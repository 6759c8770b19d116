/*
 * Builds the title, the message and two buttons once, then fills them from the record passed to
 * Init. A press goes through choose to the click event of the same index, which holds the callback
 * given for that button. Text, callback and event are matched by index alone.
 */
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
    // Both are hidden before the record is read, so a single answer or an unusable record leaves
    // no button over from an earlier use.
    for (const ExButton* button : buttons) button->node().setActive(false);
    const auto* choice = unpackRecord<ChoiceDialogSmallTwoBtnsData>(data);
    if (!choice) return;
    dialog->setTitle(toUpper(choice->title));
    msgText->setText(choice->message);
    setOnPop(choice->onPop);

    const size_t count = choice->buttonTexts.size();
    if (count > buttonCount) return logError("The Choice Dialog does not have enough buttons");
    // Colors are not part of this check; dress treats a missing one as not red.
    if (choice->buttonCallbacks.size() != count) {
        logError("The Length of buttons[], buttonColors[] and buttonCallbacks[] should be the same");
    } else {
        for (size_t i = 0; i < count; ++i) {
            buttons[i]->node().setActive(true);
            buttons[i]->Text->setText(choice->buttonTexts[i]);
            dress(i, *choice);
            // Without this, the callback of an earlier use would run as well.
            ClickEvents[i].clear();
            ClickEvents[i].add(this, choice->buttonCallbacks[i]);
        }
    }
    setDialogSize(*dialog);
}

/// Neither answer of a question is green: either may be the one that deletes something.
void ChoiceDialogSmallTwoBtns::dress(size_t index, const ChoiceDialogSmallTwoBtnsData& choice) const {
    const bool acts = static_cast<bool>(choice.buttonCallbacks[index]);
    const bool isRed = index < choice.buttonColors.size() && choice.buttonColors[index] == ButtonColor::Red;
    kit::Tone tone = kit::Tone::Plain;
    // A lone button is green even when it is marked red. With two answers colored red and green
    // and a callback for the first only, button 0 gets Danger and button 1 stays Plain.
    if (choice.buttonTexts.size() == 1) {
        tone = kit::Tone::Go;
    } else if (acts && isRed) {
        tone = kit::Tone::Danger;
    }
    buttons[index]->node().get<kit::ThickButton>()->tone(tone);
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
