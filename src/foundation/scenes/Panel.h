// The frame that the home and the gameplay panel share.
#pragma once

#include <functional>

#include "foundation/scenes/SceneParent.h"

namespace pellora {

/// A hidden panel with the sky behind the world and an empty `mainCanvas` over it.
SceneParent& addPanel(Node& scene, SceneName name);

/// Gives the panel its show and hide states. `pose` puts its parts where they are at that share of the way
/// in: 0 is gone and 1 at rest, and the way in overshoots a little.
void animatePanel(SceneParent& panel, const std::function<void(float)>& pose);

}  // namespace pellora
