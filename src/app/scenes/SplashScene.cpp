/*
 * Fills the splash scene: first the managers, one after another, then the service managers as a
 * group, then a canvas with the splash script, and last the screens manager. The calls run in the
 * order written, so a manager added here finds only those above it already in the scene.
 */
#include "app/scenes/AppScenes.h"
#include "board/difficulty/GameDifficultyManager.h"
#include "board/prefill/PrefilledBoardImageDecoder.h"
#include "board/progress/GameStatsManager.h"
#include "board/progress/MilestoneManager.h"
#include "devtools/log/ConsoleLogManager.h"
#include "engine/scene/Camera.h"
#include "foundation/core/EventBusManager.h"
#include "foundation/core/SchedulerManager.h"
#include "foundation/core/Singleton.h"
#include "foundation/haptics/HapticFeedbackManager.h"
#include "foundation/lifecycle/NativeEventManager.h"
#include "foundation/scenes/SceneLoadingManager.h"
#include "foundation/scenes/SplashScript.h"
#include "foundation/screens/BlockingScreen.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/widgets/FontManager.h"
#include "services/ServiceManagers.h"
#include "session/save/GameDataManager.h"

namespace pellora {

void buildSplashScene(Node& scene) {
    addNamed<ConsoleLogManager>(scene);
    addNamed<EventBusManager>(scene);
    addNamed<SchedulerManager>(scene);
    addNamed<HapticFeedbackManager>(scene);
    addNamed<SoundManager>(scene);
    addNamed<FontManager>(scene);
    addNamed<SceneLoadingManager>(scene);
    addNamed<NativeEventManager>(scene);
    addNamed<MemoryManager>(scene);
    addNamed<GameStatsManager>(scene);
    addNamed<MilestoneManager>(scene);
    addNamed<GameDifficultyManager>(scene);
    addNamed<PrefilledBoardImageDecoder>(scene);
    addNamed<GameDataManager>(scene);
    addServiceManagers(scene);

    // `add` returns the new component, and `node()` leads back to its node, so the script shares
    // one node with the canvas.
    Node& canvas = scene.addChild("Canvas").add<Canvas>().node();
    canvas.add<SplashScript>();
    // The full template list is built here and handed over; the blocking screen is passed
    // separately, as a template of its own.
    addNamed<ScreensManager>(scene, screenTemplates(), templateOf<BlockingScreen>("BlockingScreen"));
}

}  // namespace pellora
