#include "foundation/dialogs/Loader.h"

#include "engine/core/Strings.h"
#include "engine/kit/Kit.h"
#include "engine/time/Tween.h"
#include "foundation/screens/ScreensManager.h"
#include "foundation/text/Texts.h"

namespace pellora {

void Loader::onCreate() {
    kit::scrim(node());
    spinner = &kit::spinner(node(), 200);
    spinner->parent()->at(0, 70);
    kit::label(node(), toUpper(Texts::loaderTitle), kit::fontSize::heading).node().at(0, -120);
}

void Loader::Init(const std::any& data) {
    node().alpha = 1;
    const auto* record = unpackRecord<LoaderData>(data);
    if (!record) return;
    setOnPop(record->onPop);
    tween::cancel(*spinner);
    tween::rotateBy(*spinner, -360, 1).repeat(Tween::forever);
}

/// Gone at once rather than sliding away: whatever the wait was for shows next, and should show alone.
void Loader::CleanUp() {
    ClosableScreen::CleanUp();
    tween::cancel(*spinner);
    // A second wait pushed over the first keeps it on the stack after one pop.
    if (!screens().isScreenTypeInStack(ScreenType::Loader)) node().alpha = 0;
}

}  // namespace pellora
