/*
 * Builds a full-screen notice with one button and, once shown, switches the screen stack off.
 * `ScreensManager::showGameBlockScreen` creates it and calls `showBlockScreen`.
 */
#include "foundation/screens/BlockingScreen.h"

#include "engine/Engine.h"
#include "engine/kit/Kit.h"
#include "foundation/screens/ScreensManager.h"
#include "foundation/text/Texts.h"
#include "foundation/widgets/FontInitializer.h"
#include "platform/Settings.h"
#include "platform/device/Opener.h"

namespace pellora {

void BlockingScreen::onCreate() {
    // Screens that are pushed later, and the tab bar, must not show through.
    node().sortOrder = Canvas::system - 1;
    node().add<FontInitializer>();
    // The backdrop takes the pointer, so presses beside the dialog do not reach what lies under
    // it.
    kit::backdrop(node()).blocksPointer = true;
    auto& box = kit::dialog(node(), Texts::PolicyContents::noDataTitle);
    msg = &kit::paragraph(box, "");
    kit::button(box, "ok").label("OK").onClick(this, &BlockingScreen::onBtnOk);
}

void BlockingScreen::showBlockScreen() {
    msg->setText(Texts::PolicyContents::noDataText);
    node().setLocalPosition({0, 0});
    // With the stack's node inactive, its manager no longer handles the back key.
    screens().node().setActive(false);
}

void BlockingScreen::onBtnOk() {
    platform::opener().open(platform::settings().storeUrl);
    engine().requestQuit();
}

}  // namespace pellora
