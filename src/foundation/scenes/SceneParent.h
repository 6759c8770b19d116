#pragma once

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

    void EnableParent();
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
