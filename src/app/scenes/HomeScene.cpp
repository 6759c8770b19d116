#include "app/scenes/AppScenes.h"
#include "engine/kit/Kit.h"
#include "foundation/scenes/Panel.h"
#include "foundation/scenes/SceneLoadingManager.h"

namespace pellora {

// TODO: gives way to the home screen.
void buildHomeScene(Node& scene) {
    SceneParent& panel = addPanel(scene, SceneName::Home);
    Node& home = panel.mainCanvas->addChild("home").stretch();
    kit::logo(home).node().at(0, 560);
    kit::button(home, "play", kit::Tone::Go).sized(620, 200).at(0, -400).label("PLAY").onClick(panel, [] {
        SceneLoadingManager::instance->OnPlayClick();
    });
    animatePanel(panel, [&home](float shown) { home.alpha = shown; });
}

}  // namespace pellora
