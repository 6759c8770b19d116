#include "app/scenes/AppScenes.h"
#include "foundation/scenes/Panel.h"
#include "session/hud/GameScreenLayout.h"

namespace pellora {

void buildGameScene(Node& scene) {
    buildGameScreen(addPanel(scene, SceneName::GamePlay));
}

}  // namespace pellora
