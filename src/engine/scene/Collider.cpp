/*
 * Finds the collider under a world point by testing rectangles in their nodes' own spaces.
 */
#include "engine/scene/Collider.h"

#include "engine/scene/Scenes.h"

namespace pellora {

Collider* colliderAt(Vec2 worldPoint) {
    for (Collider* collider : scenes().findAll<Collider>()) {
        const Transform toWorld = collider->node().worldTransform();
        // A flat transform cannot be inverted.
        if (!collider->live() || toWorld.flat()) continue;
        if (collider->node().rect().contains(toWorld.inverse().apply(worldPoint))) return collider;
    }
    return nullptr;
}

}  // namespace pellora
