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
    OnPop.raise();
    popSelf();
}

void ClosableScreen::popSelf() const {
    screens().popScreen(type_);
}

void playClick() {
    SoundManager::instance->PlayButtonClickSound();
}

}  // namespace pellora
