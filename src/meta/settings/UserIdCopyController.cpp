/*
 * Shows the player's user id on a card and copies it on a tap, with a confirmation that fades in
 * over it. onCreate() builds the id lines and, above them, an invisible cover with the message;
 * onStart() fills in the id. A tap then fades the cover, the message and the id lines together.
 */
#include "meta/settings/UserIdCopyController.h"

#include "engine/kit/Kit.h"
#include "engine/time/Tween.h"
#include "foundation/dialogs/Messages.h"
#include "platform/device/Clipboard.h"
#include "services/profile/CurrentProfile.h"

namespace pellora {

namespace {
constexpr float cardHeight = 160;
constexpr float coverAlpha = 0.8f;
// Seconds.
constexpr float fadeInTime = 0.5f;
constexpr float remainingTime = 1;
constexpr float fadeOutTime = 0.8f;
}  // namespace

void UserIdCopyController::onCreate() {
    using namespace kit;
    // The info button's width with a gap on each side, kept free so that the copy area ends before
    // that button.
    constexpr float aboutRoom = metrics::iconButtonSize + 2 * metrics::gap;
    node().sized(0, cardHeight).add<Shape>(colors::card, metrics::cardRadius);

    Button& copy = tapArea(node(), "user-id");
    copy.onClick.add(this, &UserIdCopyController::onBtnUserIdClick);
    Node& lines = copy.node().stretch({.left = 32, .right = aboutRoom});
    idLines_ = &lines;
    Node& heading = row(lines, 50, 16).node().anchor(Anchor::Left).at(0, 30);
    word(heading, "USER ID", fontSize::small, colors::faintText);
    icon(heading, icons::copy, fontSize::tiny, colors::faintText);
    userIdText = &label(lines, "", fontSize::small);
    userIdText->alignment = Anchor::Left;
    userIdText->node().stretchX().at(0, -26);

    iconButton(node(), "about-user-id", icons::info)
        .at(Anchor::Right, -metrics::gap, 0)
        .onClick(this, onBtnAboutClick);

    bgImage = &well(node(), "cover");
    // The cover spans the whole card even while invisible, so it must let taps through to the
    // buttons beneath.
    bgImage->node().stretch().blocksPointer = false;
    msgText = &label(bgImage->node(), "Copied to clipboard");
    bgImage->color.a = msgText->color.a = 0;
}

void UserIdCopyController::onStart() {
    userIdText->setText(currentProfile().userId);
}

void UserIdCopyController::onBtnUserIdClick() {
    playClick();
    // Taken from the profile, not from the label.
    platform::clipboard().setText(currentProfile().userId);

    // A tap may come while an earlier confirmation is still running. Its fades are dropped first,
    // or they would pull against the new ones.
    tween::cancel(bgImage->node());
    tween::cancel(msgText->node());
    tween::cancel(*idLines_);
    bgImage->color.a = msgText->color.a = 0;
    // The confirmation takes the id's place rather than being read through it.
    tween::alpha(*idLines_, 0, fadeInTime);
    tween::alpha(*bgImage, coverAlpha, fadeInTime);
    // All three fades take 0.5 s, so the end of this one serves for all. After 1 s more everything
    // fades back in 0.8 s, which makes 2.3 s in all.
    tween::alpha(*msgText, 1, fadeInTime).onComplete(this, [this] {
        tween::alpha(*bgImage, 0, fadeOutTime).delay(remainingTime);
        tween::alpha(*msgText, 0, fadeOutTime).delay(remainingTime);
        tween::alpha(*idLines_, 1, fadeOutTime).delay(remainingTime);
    });
}

void UserIdCopyController::onBtnAboutClick() {
    playClick();
    showInfo("Info",
             "Please keep this User ID for future use. It may be required for data requests or initiating "
             "account and data deletion, even if you uninstall the application.",
             Anchor::TopLeft);
}

}  // namespace pellora
