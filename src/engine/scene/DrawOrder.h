// What is on the screen, back to front: the one order that drawing and the pointer share.
#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace pellora {

/// A shown node with what it inherits from its ancestors. Valid until the tree next changes.
struct PlacedNode {
    Node* node = nullptr;
    /// From the node's own space to screen pixels.
    Transform toScreen;
    /// The part of the screen that the masks above it leave.
    Rect clip;
    float alpha = 1;
    int sortOrder = 0;
    bool interactable = true;
    bool blocksPointer = true;

    /// The upright part of the screen that the node's rectangle shows in; may be empty.
    Rect visibleBounds() const { return toScreen.bounds(node->rect()).intersection(clip); }
};

/// Fills `placed` with the shown nodes that have components, back to front.
void collectDrawOrder(std::vector<PlacedNode>& placed);
/// The same for one node and what is under it, clipped to that node instead of the screen.
void collectDrawOrder(Node& root, std::vector<PlacedNode>& placed);

/// From the node's own space to screen pixels, in the world or on a canvas.
Transform nodeToScreen(const Node& node);

}  // namespace pellora
