/*
 * Runs the player's privacy requests, from the question to the result. Hiding and the ad consent
 * are both described by a Choice and go through offer, which applies the change, locks the screens
 * for a fixed wait and then shows the result. Deleting takes the same lock, but ends on the
 * server's answer or a timeout. The export and the ad service's dialog use the wait overlay
 * without the lock. The delayed steps belong to this object, so it must outlive them for the lock
 * and the overlay to be released.
 */
#include "meta/privacy/PrivacyActions.h"

#include "foundation/dialogs/Messages.h"
#include "foundation/screens/ScreenLock.h"
#include "foundation/text/Texts.h"
#include "meta/privacy/DataExport.h"
#include "platform/ads/Ads.h"
#include "services/AppManager.h"
#include "services/profile/CurrentProfile.h"

namespace pellora {

/// One way of a yes-or-no privacy choice.
struct PrivacyActions::Choice {
    Confirmation question;
    // Called with the status below, so that both ways of a choice share one function: setHidden
    // hides with YES and shows again with NO.
    void (*apply)(int status);
    int status;
    const char* successText;
};

namespace {
using namespace Texts::PolicyContents;

// Seconds.
constexpr float choiceWait = 3;
constexpr float deleteDelay = 2;
// Counts from the confirmation, not from the request. That goes out after 2 seconds, which leaves
// 13 for the answer.
constexpr float deleteTimeout = 15;
constexpr float consentDialogDelay = 0.3f;
constexpr float consentDialogCap = 4;
constexpr float afterConsentDialog = 0.5f;

bool isHidden() {
    return currentProfile().hideMe > 0;
}

bool hasConsented() {
    return currentProfile().adConsent > 0;
}

void setHidden(int status) {
    appManager().updateHideMeStatus(status);
    // The stored boards still show the player as before.
    appManager().clearSaveData();
}

void setConsent(int status) {
    appManager().updateConsentStatus(status);
}

// Whoever calls this must later clear the lock and the overlay, through endLockedWait or, after a
// deletion, through the success path of accountDeleteCallback.
void beginLockedWait() {
    showWait();
    screens().popScreen(ScreenType::ChoiceDialogSmallTwoBtns);
    screens().isScreenLocked = true;
}

void endLockedWait(const char* title, const char* result) {
    // First, so that the result lies over a dialog that the game has held back.
    unlockScreens();
    // Pushed while the wait is still up, so that the overlay gives way to the result and not to
    // the bare screen. The single button has an empty action.
    screens().pushScreen(ScreenType::ChoiceDialogSmallTwoBtns,
                         ChoiceDialogSmallTwoBtnsData{.title = title,
                                                      .message = result,
                                                      .buttonTexts = {Texts::ButtonsTexts::ok},
                                                      .buttonCallbacks = {Action()},
                                                      .buttonColors = {ButtonColor::Green}});
    hideWait();
}
}  // namespace

const char* PrivacyActions::hideRowTitle() {
    return isHidden() ? showTitleSimple : hideTitleSimple;
}

const char* PrivacyActions::consentRowTitle() {
    return hasConsented() ? consentTurnOFFTitle : consentTurnONTitle;
}

void PrivacyActions::onBtnRequestData() {
    confirm({requestTitle, requestInfoText, requestYesBtn, requestNoBtn}, this,
            [this] { exportUserData(this); });
}

void PrivacyActions::onBtnDeleteData() {
    confirm({deleteTitle, deleteInfoText, deleteYesBtn, deleteNoBtn}, this,
            [this] { onDeleteConfirmation(); });
}

void PrivacyActions::onDeleteConfirmation() {
    beginLockedWait();
    delayedCall(this, deleteDelay, [this] {
        appManager().removeMyData(this, [this](int status, const auto&) { accountDeleteCallback(status); });
    });
    // Ends in the same callback as the server's answer, so silence is reported like a refusal. The
    // handle is kept so that an answer can stop the timer.
    deleteTimeoutCall =
        delayedCall(this, deleteTimeout, [this] { accountDeleteCallback(Constants::Failure); });
}

void PrivacyActions::accountDeleteCallback(int status) {
    // Without this, an answer after 5 seconds would be followed by a failure report at 15. When
    // the timer itself got here, there is nothing left to stop.
    deleteTimeoutCall.cancel();
    if (status != Constants::Success) return endLockedWait(deleteTitle, Texts::noInternetMsg);
    // What the game has held back stays so, since the game ends here.
    screens().isScreenLocked = false;
    hideWait();
    screens().showGameBlockScreen();
}

void PrivacyActions::onBtnHideAndShowData() {
    // The values fill question, apply, status and successText in that order. Only the way back,
    // show, sets a green button; hide keeps the question's default colour.
    static constexpr Choice hide{
        {hideTitle, hideInfoText, hideYesBtn, hideNoBtn}, setHidden, Status::YES, hideSuccessText};
    static constexpr Choice show{{showTitle, showInfoText, showYesBtn, hideNoBtn, ButtonColor::Green},
                                 setHidden,
                                 Status::NO,
                                 showSuccessText};
    offer(isHidden() ? show : hide);
}

void PrivacyActions::onBtnTargetAds() {
    static constexpr Choice turnOn{
        {consentTurnONTitle, consentTurnONInfoText, consentStatusTurnONBtn, hideNoBtn, ButtonColor::Green},
        setConsent,
        Status::YES,
        consetONSuccessText};
    static constexpr Choice turnOff{
        {consentTurnOFFTitle, consentTurnOFFInfoText, consentStatusTurnOFFBtn, hideNoBtn},
        setConsent,
        Status::NO,
        consetOFFSuccessText};
    // The present state picks the opposite offer: with adConsent at 1 the player is asked about
    // turning it off, with 0 about turning it on.
    offer(hasConsented() ? turnOff : turnOn);
}

void PrivacyActions::offer(const Choice& choice) {
    // Holds a copy of the choice, because the player answers long after offer has returned.
    confirm(choice.question, this, [this, choice] {
        // Before the lock, which a failure here would otherwise leave set for good.
        choice.apply(choice.status);
        beginLockedWait();
        delayedCall(this, choiceWait, [this, choice] {
            endLockedWait(choice.question.title, choice.successText);
            // Comes after the result is on screen. Exporting and deleting do not raise it.
            onChoiceChanged.raise();
        });
    });
}

void PrivacyActions::onBtnPrivacyPolicySettingsClick() {
    playClick();
    showWait();
    delayedCall(this, consentDialogDelay, [this] {
        // The cap starts with the request for the dialog. An answer after 3 seconds cancels it and
        // hides the overlay at 3.5; with an answer after 5, the cap has already hidden it at 4.
        const Tween cap = delayedCall(this, consentDialogCap, hideWait);
        platform::ads().showConsentDialog(this, [this, cap](const platform::Outcome&) {
            // Only one of the two may pop: by the time of the other, the overlay may be another action's.
            if (!cap.running()) return;
            cap.cancel();
            delayedCall(this, afterConsentDialog, hideWait);
        });
    });
}

}  // namespace pellora
