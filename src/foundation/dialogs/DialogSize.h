#pragma once

#include "engine/scene/Camera.h"
#include "engine/scene/Node.h"

namespace pellora {

/// The share of its size that a dialog keeps on a screen taller than the one it was laid out for (height over
/// width). Above 1 on a wider screen.
inline float dialogScale(float designedAspect = 16.0f / 9) {
    return designedAspect * camera().aspect();
}

/// Shrinks a dialog's box on a tall screen; it never grows.
inline void setDialogSize(Node& box, float designedAspect = 16.0f / 9) {
    if (const float scale = dialogScale(designedAspect); scale < 1) box.scale = Vec2(scale);
}

}  // namespace pellora
