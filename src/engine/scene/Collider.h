#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace pellora {

/// Lets `colliderAt` find its node by the node's rectangle.
class Collider : public Component {};

/// The first live collider that holds the world point, or null.
Collider* colliderAt(Vec2 worldPoint);

}  // namespace pellora
