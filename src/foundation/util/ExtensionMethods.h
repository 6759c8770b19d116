// Changing one part of a colour or of a node's position.
#pragma once

#include "engine/scene/Graphic.h"
#include "engine/scene/Node.h"

namespace pellora {

/// Keeps the alpha, and does not clamp.
constexpr Color DarkenColor(Color color, float factor) {
    return color.shaded(factor);
}

inline void SetAlpha(Graphic& graphic, float alpha) {
    graphic.color.a = alpha;
}

/// Of its world position.
inline void SetX(Node& node, float x) {
    node.setWorldPosition({x, node.worldPosition().y});
}

inline void SetY(Node& node, float y) {
    node.setWorldPosition({node.worldPosition().x, y});
}

}  // namespace pellora
