#pragma once

#include "engine/core/Event.h"
#include "engine/time/Tween.h"

namespace pellora {

/// What players can do about their data. Deleting, hiding and the consent lock the screen stack from their
/// confirmation until their result.
class PrivacyActions : public Owner {
public:
    /// Raised when hiding, showing or a change of consent has ended.
    Event<> onChoiceChanged;

    /// What the next tap on those two rows would do.
    static const char* hideRowTitle();
    static const char* consentRowTitle();

    // Each of these four asks first.
    void onBtnRequestData();
    void onBtnDeleteData();
    void onBtnHideAndShowData();
    void onBtnTargetAds();
    /// Opens the ad service's own consent dialog.
    void onBtnPrivacyPolicySettingsClick();

private:
    struct Choice;

    void offer(const Choice& choice);
    void onDeleteConfirmation();
    void accountDeleteCallback(int status);

    Tween deleteTimeoutCall;
};

}  // namespace pellora
