#pragma once

#include "engine/time/Sequence.h"
#include "foundation/core/Singleton.h"

namespace pellora {

/// Gets the classic mode's scene ready without showing it.
class ScenePreloader : public Singleton<ScenePreloader> {
public:
    std::string sceneName = "GameZalquin";
    /// Its `allowActivation` swaps the scene in.
    std::shared_ptr<SceneOperation> preloadOperation;
    bool isPreloaded = false;

    void StartPreLoading();
    static void onStartScene();

private:
    Sequence PreloadScene();
};

}  // namespace pellora
