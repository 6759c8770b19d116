#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Node.h"
#include "foundation/scenes/SceneName.h"

namespace pellora {

class AnimatorHelperScript;

/// The root of the home or the gameplay panel. Both stay loaded; this shows and hides one. It starts hidden.
class SceneParent : public Component {
public:
    explicit SceneParent(SceneName name) : sceneName(name) {}

    const SceneName sceneName;
    /// Screens are pushed onto it while the panel is shown.
    Handle<Node> mainCanvas;
    /// For the gameplay panel, entry 0 is the node of the board.
    std::vector<Handle<Node>> onEnableFunctions;
    /// Entry 0 has the states "HomeShow" and "HomeHide", or "GameHudShow" and "GameHudHide".
    /// A hide state must call its helper's `OnFunctionCall` when it ends.
    std::vector<Handle<AnimatorHelperScript>> onEnableAnimations;
    /// Poses the panel as its show animation leaves it.
    std::function<void()> poseShown;

    /// With `whole`, the panel is posed as shown at once, in place of its show animation, and the open
    /// screens stay where they are until `takeScreens`.
    void EnableParent(bool whole = false);
    /// Screens are pushed here from now on, and the open ones move here.
    void takeScreens();
    /// Draws the whole panel, its sky too, over every other panel and the banner, or back in its usual
    /// place: a panel that fades in over another covers it as it comes.
    void drawOverPanels(bool over);
    /// Completes when both the board and the hide animation are done. The node stays active.
    void DisableParent(Action OnComplete, bool skipAnimation);

private:
    void onCreate() override;

    void CallOnEnableFunctions();
    void CallOnDisableFunctions(Action done);
    void RunonOnEnableAnimations();
    void RunonOnDisableAnimations(Action done);

    /// Owns the end of a hide, which must not reach a panel that has been shown again meanwhile.
    Scope hiding_;
};

}  // namespace pellora
