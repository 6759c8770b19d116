#pragma once

#include "engine/scene/Camera.h"
#include "engine/scene/Node.h"

namespace pellora {

/// The share of its size that a dialog keeps on a screen taller than the one it was laid out for (height over
/// width). Above 1 on a wider screen.
inline float dialogScale(float designedAspect = 16.0f / 9) {
    return designedAspect * camera().aspect();
}

/// Shrinks a dialog's box on a tall screen. The share is one of a layout as high as the screen, as the world
/// is laid out; the widgets' canvas keeps them their size on a taller phone instead, so the box is scaled by
/// that share of the world's size. It is never changed where the share is 1 or more.
inline void setDialogSize(Node& box, float designedAspect = 16.0f / 9) {
    const float byHeight = screenSize().y / Canvas::designSize.y / Canvas::pixelsPerUnit();
    if (const float scale = dialogScale(designedAspect); scale < 1) box.scale = Vec2(scale * byHeight);
}

}  // namespace pellora
