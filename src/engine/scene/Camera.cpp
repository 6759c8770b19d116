/*
 * Maps world units to screen pixels and fits a canvas to the whole screen.
 */
#include "engine/scene/Camera.h"

#include "engine/core/AppLocal.h"
#include "engine/scene/Node.h"

namespace pellora {

Transform Camera::worldToScreen() const {
    const float pixelsPerUnit = screenSize.y / (2 * halfHeight);
    // Shifts the origin so that the camera's `position` lands exactly on the middle of the screen.
    return Transform::from(screenSize * 0.5f - position * pixelsPerUnit, Vec2(pixelsPerUnit));
}

Camera& camera() {
    return appLocal<Camera>();
}

void Canvas::onCreate() {
    node().anchor(Anchor::Centre).sized(width(), height()).setLocalPosition(screenSize() * 0.5f);
    node().scale = Vec2(pixelsPerUnit());
    node().sortOrder = sortOrder_;
}

}  // namespace pellora
