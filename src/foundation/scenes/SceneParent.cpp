/*
 * Shows and hides one panel, and for gameplay also drives the board through the game session. A
 * show runs the board's part and then either the show animation or a fixed pose. A hide starts two
 * parts, board and animation, and completes when both have reported. `hiding_` ties the two
 * directions together, since a new show cancels a hide that is still pending.
 */
#include "foundation/scenes/SceneParent.h"

#include "engine/scene/Camera.h"
#include "engine/time/Clocks.h"
#include "foundation/ports/GameHandoverPort.h"
#include "foundation/prefs/PlayerPrefManager.h"
#include "foundation/screens/ScreensManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/state/Globals.h"
#include "foundation/widgets/AnimatorHelperScript.h"

namespace pellora {

void SceneParent::onCreate() {
    node().alpha = 0;
    node().interactable = false;
}

void SceneParent::EnableParent(bool whole) {
    // Has to come first: a late end of the previous hide would set alpha back to 0 on the panel
    // now being shown.
    hiding_.cancelAll();
    node().alpha = 1;
    node().interactable = true;
    if (!whole) takeScreens();
    if (!onEnableFunctions.empty()) CallOnEnableFunctions();
    if (whole && poseShown) return poseShown();
    if (!onEnableAnimations.empty()) RunonOnEnableAnimations();
}

void SceneParent::takeScreens() {
    screens().SetCanvas(*mainCanvas);
}

// Shifts by a relative amount, so each call with true needs one with false after it; two raises in
// a row would add up. A child at `Canvas::behindWorld` lands on `Canvas::system + 1`, and the
// children keep their order among themselves.
void SceneParent::drawOverPanels(bool over) {
    // Its sky goes over all of the other panel, the banner that belongs to it too, which goes once covered.
    constexpr int raise = Canvas::system + 1 - Canvas::behindWorld;
    for (Node* child : node().children()) {
        if (child->sortOrder && child->get<Canvas>()) *child->sortOrder += over ? raise : -raise;
    }
}

void SceneParent::DisableParent(Action OnComplete, bool skipAnimation) {
    // A panel on its way out takes no more presses.
    node().interactable = false;
    // Both parts call the same action, and its copies share one counter. The first call makes it 1
    // and returns; the second makes it 2, hides the panel and completes. With `skipAnimation` the
    // direct call below stands in for the animation.
    const Action partDone =
        ownedBy(hiding_, [this, OnComplete = std::move(OnComplete), disableStatus = std::make_shared<int>()] {
            if (++*disableStatus != 2) return;
            node().alpha = 0;
            if (OnComplete) OnComplete();
        });

    CallOnDisableFunctions(partDone);
    if (skipAnimation) return partDone();
    RunonOnDisableAnimations(partDone);
}

void SceneParent::CallOnEnableFunctions() {
    if (sceneName != SceneName::GamePlay) return;
    port<GameHandoverPort>().SetupGame();
    globals().lastIntShownDT = clocks().now();
    port<GameHandoverPort>().ChangeCellsStatus(*onEnableFunctions.front(), true, {});
}

// Has to lead to `done` on each path, or the hide would stay at one of its two parts. Panels
// without a board report at once.
void SceneParent::CallOnDisableFunctions(Action done) {
    if (sceneName != SceneName::GamePlay || onEnableFunctions.empty()) return done();
    port<GameHandoverPort>().ChangeCellsStatus(*onEnableFunctions.front(), false, std::move(done));
}

void SceneParent::RunonOnEnableAnimations() {
    if (sceneName == SceneName::Home) onEnableAnimations.front()->PlayState("HomeShow");
    if (sceneName != SceneName::GamePlay) return;
    // The sound is left out while the stored tutorial flag is 0; the HUD animation plays either
    // way.
    if (PlayerPrefManager::Get(PlayerPrefKeys::TutorialShown, 0) != 0)
        SoundManager::instance->PlayGameSound(1);
    onEnableAnimations.front()->PlayState("GameHudShow");
}

void SceneParent::RunonOnDisableAnimations(Action done) {
    const bool isHome = sceneName == SceneName::Home;
    // With no animation to wait for, the part counts as done at once, so the hide can still
    // complete.
    if (onEnableAnimations.empty() || (!isHome && sceneName != SceneName::GamePlay)) return done();
    onEnableAnimations.front()->PlayState(isHome ? "HomeHide" : "GameHudHide", this,
                                          [done = std::move(done)](int) { done(); });
}

}  // namespace pellora
