/*
 * Asks for leave early, launches the review dialog later and judges by the loss of focus whether
 * it came up. The store page opens if the launch fails, or if the focus has not been lost in time.
 */
#include "meta/rating/InAppReviewAndroid.h"

#include <utility>

#include "engine/time/Tween.h"
#include "meta/links/Links.h"

namespace pellora {

namespace {
constexpr float dialogTimeoutSeconds = 10;
}

void InAppReviewAndroid::initFlow() {
    // The flag is set before the answer, so a failed request is not repeated either.
    if (std::exchange(requestSend, true)) return;
    platform::review().requestInfo(this, [this](const platform::Answer<platform::ReviewInfo>& answer) {
        if (answer.ok()) reviewInfo = answer.value;
    });
}

void InAppReviewAndroid::showNativeDialog() {
    if (!reviewInfo) return;
    isWaitingForDialog = true;
    platform::review().launch(*reviewInfo, this, [this](const platform::Outcome& outcome) {
        reviewInfo.reset();
        if (outcome.ok()) return;
        // Keeps the timer below from opening the store page a second time.
        isDialogShown = true;
        openStorePage();
    });
    delayedCall(this, dialogTimeoutSeconds, [this] {
        if (!isDialogShown) openStorePage();
    });
}

void InAppReviewAndroid::onFocus(bool focused) {
    if (!focused && isWaitingForDialog) isDialogShown = true;
}

}  // namespace pellora
