/*
 * Brings the home and gameplay panels into memory at start-up and then shows one by name. The
 * start-up sequence collects and hides the panels, and the later switches pick from that
 * collection. Each way of showing a panel ends in `showPanel`, which makes it `currentParent`.
 * `LoadScene` and `CoverWithScene` start from `currentParent`, so they need the start-up load to
 * have ended.
 */
#include "foundation/scenes/SceneLoadingManager.h"

#include "engine/time/Tween.h"
#include "foundation/core/Singleton.h"
#include "foundation/ports/GameHandoverPort.h"
#include "foundation/ports/ServicesPort.h"

namespace pellora {

namespace {
/// Seconds between the panel switch and the start of a game, in which the HUD slides in.
constexpr float gameStartDelay = 0.5f;
/// How long a panel takes to cover another.
constexpr float coverSeconds = 0.35f;

GameHandoverPort& game() {
    return port<GameHandoverPort>();
}
}  // namespace

void SceneLoadingManager::onCreate() {
    claimInstance(instance, *this);
}

void SceneLoadingManager::LoadAllScenes() {
    startSequence(this, LoadAllScenesCo());
}

Sequence SceneLoadingManager::LoadAllScenesCo() {
    const auto home = scenes().load(GetDescription(SceneName::Home));
    const auto gamePlay = scenes().load(GetDescription(SceneName::GamePlay));
    // Hiding the gameplay panel below already asks the game session to change the board's cells,
    // so the wait covers its setup as well as both loads.
    co_await until([&] { return home->done && gamePlay->done && game().isGameSetup(); });
    co_await endOfFrame();

    for (SceneParent* panel : scenes().findAll<SceneParent>()) {
        allParents.emplace_back(panel);
        // Brings each panel to the same hidden state without an animation. `DisableParent` leaves
        // the node active, hence the separate call after it.
        panel->DisableParent({}, true);
        panel->node().setActive(false);
    }

    // The home panel comes in the very frame that the splash goes, so that no frame shows neither.
    const std::string splash = GetDescription(SceneName::Splash);
    scenes().unload(splash);
    while (scenes().isLoaded(splash)) co_await endOfFrame();
    showPanel(SceneName::Home);
}

void SceneLoadingManager::LoadScene(SceneName name, Action onComplete) {
    const auto switchPanels = [this, name, onComplete = std::move(onComplete)] {
        // Runs once the old panel has finished hiding. `currentParent` is still the old panel
        // here, so it has to be deactivated before `showPanel` replaces the handle.
        switchBanner(name);
        currentParent->node().setActive(false);
        showPanel(name);
        if (onComplete) onComplete();
    };
    currentParent->DisableParent(switchPanels, false);
}

void SceneLoadingManager::CoverWithScene(SceneName name, Action onCovered) {
    // Kept in a handle of its own because `showPanel` overwrites `currentParent`.
    const Handle<SceneParent> leaving = currentParent;
    leaving->node().interactable = false;
    showPanel(name, true);
    const Handle<SceneParent> coming = currentParent;
    coming->drawOverPanels(true);
    // `EnableParent` has just set alpha to 1 and allowed presses, so both are taken back here,
    // after `showPanel`, for the fade to start from nothing.
    coming->node().alpha = 0;
    coming->node().interactable = false;
    tween::alpha(coming->node(), 1, coverSeconds)
        .ease(Ease::InOutSine)
        .onComplete(this, [this, name, leaving, coming, onCovered = std::move(onCovered)] {
            // Hidden first: back in its place, the new panel would be drawn under the old one.
            leaving->node().alpha = 0;
            coming->drawOverPanels(false);
            coming->node().interactable = true;
            switchBanner(name);
            if (onCovered) onCovered();
            // The open screens still hang on the old panel. They have to move before its node is
            // deactivated below, or they would vanish with it.
            coming->takeScreens();
            leaving->DisableParent([leaving] { leaving->node().setActive(false); }, true);
        });
}

void SceneLoadingManager::switchBanner(SceneName name) const {
    name == SceneName::Home ? servicesPort().destroyBanner() : servicesPort().showBanner();
}

void SceneLoadingManager::OnPlayClick() {
    LoadScene(SceneName::GamePlay, [this] {
        game().SetUpPieces();
        // Until the tutorial is completed the game starts at once; afterwards it waits half a
        // second for the HUD.
        if (!game().isVisualTutorialCompleted()) return game().Init();
        delayedCall(this, gameStartDelay, [] { game().Init(); });
    });
}

// Throws when no collected panel bears the name, and `currentParent` then keeps its old value.
void SceneLoadingManager::showPanel(SceneName name, bool whole) {
    const auto panel = std::find_if(allParents.begin(), allParents.end(),
                                    [name](const auto& parent) { return parent->sceneName == name; });
    if (panel == allParents.end()) throw std::logic_error("No panel for the scene " + GetDescription(name));
    currentParent = *panel;
    currentParent->node().setActive(true);
    currentParent->EnableParent(whole);
}

}  // namespace pellora
