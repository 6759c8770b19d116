#include "app/scenes/AppScenes.h"
#include "foundation/scenes/Panel.h"
#include "session/hud/GameScreenLayout.h"
#include "session/save/GameDataManager.h"

namespace pellora {

void buildGameScene(Node& scene) {
    buildGameScreen(addPanel(scene, SceneName::GamePlay));
    // Reading the save takes a frame or two: unseen behind the splash, a stutter as the game panel comes in.
    if (!GameDataManager::DoesOldFileExist()) GameDataManager::Instance().HaveGameData();
}

}  // namespace pellora
