#include "app/scenes/AppScenes.h"
#include "engine/gfx/Image.h"
#include "foundation/scenes/Panel.h"
#include "meta/home/BottomBarAnimated.h"
#include "meta/home/PelloraHomeUI.h"

namespace pellora {

void buildHomeScene(Node& scene) {
    SceneParent& panel = addPanel(scene, SceneName::Home);
    // The home screen has a sky of its own for each shape of screen.
    Image& sky = *panel.node().getInChildren<Image>();
    sky.node().stretch();

    Node& content = panel.mainCanvas->addChild("home-screen").stretch();
    auto& bar = panel.mainCanvas->addChild("tab-bar").add<BottomBarAnimated>();
    auto& home = content.add<PelloraHomeUI>(sky, bar);
    animatePanel(panel, [&home](float shown) { home.pose(shown); });
}

}  // namespace pellora
