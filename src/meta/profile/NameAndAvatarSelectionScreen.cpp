/*
 * Fills the dialog from its record, tracks the chosen avatar and stores both choices on OK. Taps
 * change only avatarIndex and the look of the discs, so cancelling loses them. OK checks the name,
 * and either shows the error and shakes the box or saves and closes. The preferences get the
 * values for this device, the profile those that are sent on.
 */
#include "meta/profile/NameAndAvatarSelectionScreen.h"

#include "engine/core/Strings.h"
#include "engine/gfx/Text.h"
#include "engine/time/Tween.h"
#include "engine/ui/InputField.h"
#include "foundation/dialogs/DialogSize.h"
#include "foundation/dialogs/InputDialogSmall.h"
#include "foundation/prefs/PlayerPrefManager.h"
#include "foundation/state/Globals.h"
#include "meta/profile/Avatars.h"
#include "services/AppManager.h"
#include "services/profile/CurrentProfile.h"

namespace pellora {

namespace {
constexpr float appearSeconds = 0.464f;
constexpr Ease appearEase{Ease::OutBack, 1, 0.35f};
constexpr float chosenScale = 1.4f;
constexpr float firstGrowSeconds = 0.2f;
constexpr float tapGrowSeconds = 0.1f;
}  // namespace

void NameAndAvatarSelectionScreen::Init(const std::any& data) {
    const auto* record = unpackRecord<NameAndAvatarSelectionScreenData>(data);
    if (!record) return;
    inputField->setText(record->inputFieldText);
    errorText->setText("");
    minChLimit = record->minCharLimit;
    maxChlimit = record->maxCharLimit;
    invalidValues = record->invalidVals;
    setOnPop(record->onPop);
    initAnim();
    // Starts from the saved avatar, so a choice that was cancelled last time does not come back.
    chooseAvatar(ownAvatarNumber(), firstGrowSeconds);
}

void NameAndAvatarSelectionScreen::CleanUp() {
    ClosableScreen::CleanUp();
    // Editing ends before the text is cleared, so that the field is not emptied under an open
    // edit.
    inputField->endEdit();
    inputField->setText("");
    errorText->setText("");
}

void NameAndAvatarSelectionScreen::initAnim() {
    setDialogSize(*dialogBox);
    node().setLocalPosition({0, node().localPosition().y});
    // A tween left from an earlier opening would otherwise work against the new one, which starts
    // again from 0.
    tween::cancel(*dialog);
    dialog->scale = Vec2(0);
    tween::scale(*dialog, 1, appearSeconds).ease(appearEase);
}

// index must be that of an avatar, as it is not checked here. Both callers see to that: one passes
// the result of ownAvatarNumber, the other a number from the grid's loop.
void NameAndAvatarSelectionScreen::chooseAvatar(int index, float growSeconds) {
    for (Node* avatar : avatarObjs) {
        // If avatar 2 is still growing when 5 is tapped, resetting its scale alone would not do:
        // the running tween would enlarge it again.
        tween::cancel(*avatar);
        avatar->scale = Vec2(1);
    }
    avatarIndex = index;
    avatarRing->setParent(*avatarObjs[index]);
    tween::scale(*avatarObjs[index], chosenScale, growSeconds);
}

void NameAndAvatarSelectionScreen::onBtnAvatarSelection(int index) {
    chooseAvatar(index, tapGrowSeconds);
}

void NameAndAvatarSelectionScreen::onInputFieldValueChange(const std::string& /*input*/) {
    // The first change after a refusal removes the error; the name is not checked again until OK.
    errorText->setText("");
}

void NameAndAvatarSelectionScreen::onBtnOkClick() {
    playClick();
    errorText->setText(inputError(inputField->text(), minChLimit, maxChlimit, invalidValues));
    // An empty error means that the name is accepted.
    if (!errorText->text().empty()) return shakeRefused(*dialogBox);
    // Comes before close, because CleanUp empties the field.
    save(inputField->text());
    close();
}

void NameAndAvatarSelectionScreen::save(const std::string& name) const {
    PlayerPrefManager::Set(PlayerPrefKeys::avatar, avatarIndex);
    // "Ana Lee" is kept here as typed, while the profile below gets "AnaLee".
    PlayerPrefManager::Set(PlayerPrefKeys::firstName, name);
    // Others see the name without its blanks; this dialog shows it again as it was typed.
    currentProfile().firstName = replaceAll(name, " ", "");
    currentProfile().avatar = std::to_string(avatarIndex);
    appManager().saveUserProfile(globals().userProfile, UserUpdateEndPoint::LB);
}

}  // namespace pellora
