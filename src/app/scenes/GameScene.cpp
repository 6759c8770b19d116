#include "app/scenes/AppScenes.h"
#include "engine/kit/Kit.h"
#include "foundation/scenes/Panel.h"
#include "foundation/scenes/SceneLoadingManager.h"

namespace pellora {

// TODO: gives way to the game screen.
void buildGameScene(Node& scene) {
    SceneParent& panel = addPanel(scene, SceneName::GamePlay);
    Node& hud = panel.mainCanvas->addChild("hud").stretch();
    kit::iconButton(hud, "home", kit::icons::home).onClick(panel, [] {
        SceneLoadingManager::instance->LoadScene(SceneName::Home);
    });
    animatePanel(panel, [&hud](float shown) { hud.alpha = shown; });
}

}  // namespace pellora
