#pragma once

#include <vector>

#include "engine/time/Sequence.h"
#include "foundation/scenes/SceneParent.h"

namespace pellora {

/// Loads the home and gameplay scenes once, and from then on switches between their panels.
class SceneLoadingManager : public Component {
public:
    static inline Handle<SceneLoadingManager> instance;

    /// The panel that is shown; unset until the start-up load has ended.
    Handle<SceneParent> currentParent;

    /// `Splash` until the home panel is first shown.
    SceneName GetCurrentSceneName() const {
        return currentParent ? currentParent->sceneName : SceneName::Splash;
    }

    /// The start-up load; it ends by unloading the splash and showing the home panel.
    void LoadAllScenes();
    /// Hides the shown panel, shows the named one, then calls `onComplete`.
    void LoadScene(SceneName name, Action onComplete = {});
    /// Fades the named panel in whole over the shown one, which stays as it is beneath until it is covered;
    /// then runs `onCovered` and hides the old panel, unseen. So every frame shows the one, the other, or a
    /// blend of the two.
    void CoverWithScene(SceneName name, Action onCovered);
    /// Shows the gameplay panel and hands over to the game session.
    void OnPlayClick();

private:
    void onCreate() override;
    Sequence LoadAllScenesCo();
    void showPanel(SceneName name, bool whole = false);
    void switchBanner(SceneName name) const;

    std::vector<Handle<SceneParent>> allParents;
};

inline SceneName shownScene() {
    const auto& loader = SceneLoadingManager::instance;
    return loader ? loader->GetCurrentSceneName() : SceneName::Splash;
}

}  // namespace pellora
