// What lies under a screen point.
#pragma once

#include <vector>

#include "engine/scene/DrawOrder.h"

namespace pellora {

class Control;

/// What would take a press. Valid until the tree next changes.
struct PointerHit {
    /// The node of a control or of a graphic that blocks the pointer; null where the press reaches the world.
    Node* node = nullptr;
    /// Null too when the node only shields what lies behind it.
    Control* control = nullptr;
    /// False in a group that is not interactable, and outside the node that holds the capture.
    bool interactable = false;
};

/// The topmost taker. A control's enlarged touch area counts only where no neighbour's own rectangle lies.
PointerHit hitAt(Vec2 screenPoint);
PointerHit hitAt(Vec2 screenPoint, const std::vector<PlacedNode>& drawOrder);

/// Every node with a control or a graphic at the point, topmost first, covered or not.
std::vector<Node*> nodesAt(Vec2 screenPoint);

/// Whether a control or a blocking graphic lies under the pointer.
bool isPointerOverControl();
/// Whether the pointer is in the node's own rectangle, or would press the control on it.
bool isPointerOver(const Node& node);

}  // namespace pellora
