/*
 * Asks for a line of text and hands it on once it passes the length limits and the list of refused
 * values. Init copies the limits and the callback out of the request, and the save button checks
 * against those copies. A refused text shows its error and shakes the box, and the next edit
 * clears the error.
 */
#include "foundation/dialogs/InputDialogSmall.h"

#include "engine/core/Contains.h"
#include "engine/core/Strings.h"
#include "engine/kit/Kit.h"
#include "engine/time/Tween.h"
#include "foundation/dialogs/DialogSize.h"
#include "foundation/text/Texts.h"

namespace pellora {

namespace {
int utf16Length(std::string_view text) {
    int units = 0;
    // A code point above 0xFFFF takes a surrogate pair in UTF-16: the letter a counts 1 and
    // U+1F600 counts 2.
    for (const char32_t codePoint : decodeUtf8(text)) units += codePoint > 0xFFFF ? 2 : 1;
    return units;
}
}  // namespace

std::string inputError(const std::string& text, int minChars, int maxChars,
                       const std::vector<std::string>& invalid) {
    // Only the space character is taken out. With limits of 3 and 8, "a b" counts 2 and is too
    // short, while "ab cd" counts 4 and passes.
    const int count = utf16Length(replaceAll(text, " ", ""));
    if (count < minChars) return replaceAll(Texts::inputDlgMinSizeErrorMsg, "xxx", std::to_string(minChars));
    if (count > maxChars) return replaceAll(Texts::inputDlgMaxSizeErrorMsg, "xxx", std::to_string(maxChars));
    if (contains(invalid, text)) return Texts::inputDlgInvalidErrorMsg;
    return {};
}

void shakeRefused(Node& box) {
    // A shake ends where it began, so one must not begin in the middle of another.
    tween::cancel(box);
    // A cancelled shake may have left the box off to one side, so x goes back to 0 while y is
    // kept.
    box.setLocalPosition({0, box.localPosition().y});
    tween::moveLocalX(box, -30, 0.5f).ease(Ease::Punch);
}

void InputDialogSmall::onCreate() {
    dialogBox = &kit::dialog(node(), "");
    inputField = &kit::inputField(*dialogBox, "input");
    inputField->node().sized(kit::metrics::dialogInnerWidth, kit::metrics::rowHeight);
    inputField->onValueChanged.add(this, &InputDialogSmall::onInputFieldValueChange);
    errorText = &kit::label(*dialogBox, "", kit::fontSize::small, kit::colors::pink);
    errorText->node().sized(kit::metrics::dialogInnerWidth, 44);

    Node& row = kit::row(*dialogBox, kit::metrics::buttonHeight).node();
    kit::button(row, "cancel")
        .sized(340, 140)
        .label(Texts::ButtonsTexts::cancel)
        .onClick(this, &InputDialogSmall::onBtnCancelClick);
    kit::button(row, "save", kit::Tone::Go)
        .sized(340, 140)
        .label(Texts::ButtonsTexts::save)
        .onClick(this, &InputDialogSmall::onBtnOkClick);
}

void InputDialogSmall::Init(const std::any& data) {
    const auto* request = unpackRecord<InputDialogData>(data);
    if (!request) return;
    // Laid out for 20:9, so a 9:16 screen gives a share of 1.25 and leaves the box alone, while
    // 9:21 gives about 0.95 and shrinks it.
    setDialogSize(*dialogBox, 20.0f / 9);
    inputField->setMasked(request->masked);
    if (!request->inputFieldText.empty()) inputField->setText(request->inputFieldText);
    inputField->placeholder().setText(request->placeHolder);
    dialogBox->setTitle(request->title);
    minChLimit = request->minCharLimit;
    maxChlimit = request->maxCharLimit;
    invalidValues = request->invalidVals;
    OnSave.clear();
    OnSave.add(this, request->onSave);
}

void InputDialogSmall::CleanUp() {
    inputField->endEdit();
    inputField->setText("");
    errorText->setText("");
    OnSave.clear();
}

void InputDialogSmall::onInputFieldValueChange(const std::string& /*input*/) {
    errorText->setText("");
}

void InputDialogSmall::onBtnOkClick() {
    playClick();
    const std::string text = inputField->text();
    // The label doubles as the verdict: inputError returns an empty string for an accepted text,
    // and the next line reads that back.
    errorText->setText(inputError(text, minChLimit, maxChlimit, invalidValues));
    if (!errorText->text().empty()) return shakeRefused(*dialogBox);
    popAfter([&] { OnSave.raise(text); });
}

}  // namespace pellora
