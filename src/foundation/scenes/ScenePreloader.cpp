/*
 * Loads a scene in the background and holds it back until `allowActivation` is set.
 */
#include "foundation/scenes/ScenePreloader.h"

#include "engine/core/Log.h"

namespace pellora {

void ScenePreloader::StartPreLoading() {
    startSequence(this, PreloadScene());
}

Sequence ScenePreloader::PreloadScene() {
    preloadOperation = scenes().load(sceneName, LoadMode::Replace);
    preloadOperation->allowActivation = false;
    // Activation is held back, so the wait ends at 0.9 rather than at a finished load.
    co_await until([this] { return preloadOperation->progress >= 0.9f; });
    isPreloaded = true;
}

void ScenePreloader::onStartScene() {
    logInfo("ZT: Pre loading still called");
}

}  // namespace pellora
