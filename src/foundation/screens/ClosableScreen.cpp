/*
 * Closes a screen by telling its opener first and popping afterwards.
 */
#include "foundation/screens/ClosableScreen.h"

#include "foundation/screens/ScreensManager.h"
#include "foundation/sound/SoundManager.h"

namespace pellora {

void ClosableScreen::OnBtnBack() {
    playClick();
    close();
}

void ClosableScreen::setOnPop(Action callback) {
    OnPop.clear();
    OnPop.add(this, std::move(callback));
}

void ClosableScreen::close() {
    popAfter([this] { OnPop.raise(); });
}

// Listens for pushes only while `answer` runs, as the listener ends with the local scope. The
// stack holds one entry per type, so popping after a re-push would take away the new opening.
void ClosableScreen::popAfter(const Action& answer) const {
    const Scope answering;
    bool reopened = false;
    ScreensManager::OnScreenPushed.add(answering, [&](ScreenType pushed) { reopened |= pushed == type_; });
    answer();
    if (!reopened) popSelf();
}

void ClosableScreen::popSelf() const {
    screens().popScreen(type_);
}

void playClick() {
    SoundManager::instance->PlayButtonClickSound();
}

}  // namespace pellora
