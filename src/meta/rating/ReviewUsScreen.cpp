/*
 * Runs the rating prompt from the first tap to the thanks. Five stars go on to the store through
 * showRating, fewer to the feedback dialog, whose text leaves as a mail; enableDialog keeps one
 * dialog visible at a time. A pause and the mail callback check their flags before they show the
 * thanks. OK and the back button both end in pop, which tells the opener and takes the screen
 * down.
 */
#include "meta/rating/ReviewUsScreen.h"

#include "engine/core/Strings.h"
#include "engine/time/Tween.h"
#include "engine/ui/InputField.h"
#include "foundation/dialogs/DialogSize.h"
#include "foundation/screens/ClosableScreen.h"
#include "foundation/screens/ScreenData.h"
#include "foundation/screens/ScreensManager.h"
#include "foundation/widgets/DotsLoaderController.h"
#include "meta/links/Links.h"
#include "meta/rating/InAppReviewAndroid.h"
#include "platform/Notices.h"
#include "services/AppManager.h"

namespace pellora {

namespace {
constexpr int minReviewCharacters = 5;
/// Seconds until the player is thanked, unless the store pauses the game sooner.
constexpr float inAppReviewWait = 3;
constexpr float storePageWait = 1;
}  // namespace

const char* const ReviewUsScreen::noSupportMailText =
    "Your feedback cannot be sent: the game has no address for it.";

void ReviewUsScreen::Init(const std::any& data) {
    const auto* record = unpackRecord<ReviewUsScreenData>(data);
    if (!record) return;
    CleanUp();
    currentObj = record->popupObj;
    currentObj.PopUpType = PopUpType::APP_REVIEW;
    // Needs both the opener's wish and an existing instance, so showRating can use the instance
    // without a check of its own.
    isNative = record->isNative && InAppReviewAndroid::instance;
    fromHome = record->fromHome;
    OnPop.add(this, record->onPop);

    currentStars = 0;
    userInput->setText("");
    for (Node* dialog : allDialogs) setDialogSize(*dialog);
    enableDialog(*defaultRateDialog);
    showStars();
}

// Also run by Init, so an earlier opening's timers and listeners cannot reach the new one. With
// isSendingMail lowered, a mail still on its way goes out without the thanks.
void ReviewUsScreen::CleanUp() {
    OnPop.clear();
    timers_.cancelAll();
    isWaitingForDialog = false;
    isSendingMail = false;
    dots_->hideLoader();
    userInput->endEdit();
}

void ReviewUsScreen::enableDialog(const Node& shown) {
    for (Node* dialog : allDialogs) dialog->setActive(dialog == &shown);
}

// Serves the stars of both dialogs, so a rating can still change beside the feedback text: 3 and
// then 5 leads from there to the store.
void ReviewUsScreen::onStarsClick(int stars) {
    if (isWaitingForDialog) return;
    playClick();
    if (!fromHome) appManager().onNativeRatePopUpShown(currentObj, stars);
    currentStars = stars;
    showStars();
    if (stars == maxStars) return showRating();
    enableDialog(*reviewDialog);
}

void ReviewUsScreen::showRating() {
    // No thanks for a rating that had nowhere to go; the opener has told the player why.
    if (!isNative && !openStorePage()) return;
    isWaitingForDialog = true;
    // The timer and a pause of the app race to the thanks; a second arrival just shows the same
    // dialog again.
    delayedCall(timers_, isNative ? inAppReviewWait : storePageWait, [this] { showThanksDialog(); });
    if (!isNative) return;
    showLoader();
    InAppReviewAndroid::instance->showNativeDialog();
}

void ReviewUsScreen::showLoader() {
    enableDialog(*loaderDialog);
    dots_->showLoader();
}

void ReviewUsScreen::onPause(bool paused) {
    if (paused && isWaitingForDialog) showThanksDialog();
}

void ReviewUsScreen::onBtnReviewSubmitClick() {
    const std::string review = userInput->text();
    // A text under five characters counts as no feedback and closes the screen, so "ok" ends in
    // pop(false).
    if (characterCount(review) < minReviewCharacters) return OnBtnBack();
    playClick();
    if (isSendingMail) return;
    // The text stays in the field, and nothing is thanked for or reported, until it can go.
    if (!hasSupportMail()) return platform::notices().raise(noSupportMailText);
    isSendingMail = true;
    // Also when the screen has closed by then; the thanks only if it is still waiting for them.
    openSoon([screen = Handle<ReviewUsScreen>(this), review] {
        const bool sent = openSupportMail("\n\t\t\t  " + review);
        if (!screen || !screen->isSendingMail) return;
        screen->isSendingMail = false;
        if (sent) screen->showThanksDialog();
    });
    logUserReview(review, currentStars);
}

void ReviewUsScreen::logUserReview(const std::string& review, int stars) const {
    if (fromHome) return;
    appManager().sendAttributionEvent("UserFeedback", {{"stars", std::to_string(stars)}, {"Review", review}});
}

void ReviewUsScreen::showThanksDialog() {
    dots_->hideLoader();
    enableDialog(*thanksDialog);
}

void ReviewUsScreen::OnBtnOK() {
    playClick();
    pop(true);
}

void ReviewUsScreen::OnBtnBack() {
    playClick();
    pop(false);
}

// The opener hears before the screen is popped, since CleanUp drops its listeners. A cancel is
// reported just when no star was tapped in a prompt the game put up.
void ReviewUsScreen::pop(bool isReviewGiven) {
    if (currentStars == 0 && !fromHome) appManager().onNativeRatePopUpCancel(currentObj);
    OnPop.raise(isReviewGiven);
    screens().popScreen(ScreenType::ReviewUsScreen);
}

}  // namespace pellora
