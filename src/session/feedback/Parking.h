#pragma once

#include "engine/scene/Camera.h"
#include "engine/scene/Node.h"

namespace pellora {

/// Moves a widget far below the screen, where it waits to be shown.
inline void park(Node& widget) {
    constexpr Vec2 parkingPosition{0, -25};
    widget.setWorldPosition(camera().worldToScreen(parkingPosition));
}

}  // namespace pellora
