/*
 * Flattens the scene tree into a list of shown nodes, back to front. The walk goes depth first and
 * hands each node's combined state down to its children, so alpha, clip and pointer flags need no
 * second look at the ancestors. A stable sort by sort order then finishes the list.
 */
#include "engine/scene/DrawOrder.h"

#include "engine/scene/Camera.h"
#include "engine/scene/Scenes.h"

namespace pellora {

namespace {
void collect(Node& node, const PlacedNode& parent, std::vector<PlacedNode>& placed) {
    if (!node.activeSelf() || node.alpha <= 0) return;

    // Every canvas has a sort order, which spares most nodes the search for one.
    const bool isCanvas = node.sortOrder && node.get<Canvas>();
    PlacedNode here{
        .node = &node,
        .toScreen = isCanvas ? node.worldTransform() : parent.toScreen * node.localTransform(),
        .clip = parent.clip,
        .alpha = parent.alpha * std::min(node.alpha, 1.0f),
        .sortOrder = node.sortOrder.value_or(parent.sortOrder),
        .interactable = parent.interactable && node.interactable,
        .blocksPointer = parent.blocksPointer && node.blocksPointer,
    };
    // Returning here drops the node together with everything under it.
    if (here.toScreen.flat()) return;
    // The mask applies to the node itself too, and since it is cut with the inherited clip, nested
    // masks can only shrink it.
    if (node.masks) here.clip = here.visibleBounds();
    if (here.clip.empty()) return;

    if (!node.components().empty()) placed.push_back(here);
    for (Node* child : node.children()) collect(*child, here, placed);
}

void collectSorted(Node& root, const Rect& clip, std::vector<PlacedNode>& placed) {
    placed.clear();
    const Transform above = root.parent() ? nodeToScreen(*root.parent()) : camera().worldToScreen();
    // Only the transform and clip are passed in; alpha, sort order and pointer flags start from
    // their defaults, whatever the ancestors of `root` have.
    collect(root, {.toScreen = above, .clip = clip}, placed);
    // Stability keeps the tree's order within one sort order: parents before children, earlier
    // siblings first.
    std::stable_sort(placed.begin(), placed.end(),
                     [](const PlacedNode& a, const PlacedNode& b) { return a.sortOrder < b.sortOrder; });
}
}  // namespace

void collectDrawOrder(std::vector<PlacedNode>& placed) {
    collectSorted(scenes().root(), {{0, 0}, screenSize()}, placed);
}

void collectDrawOrder(Node& root, std::vector<PlacedNode>& placed) {
    collectSorted(root, nodeToScreen(root).bounds(root.rect()), placed);
}

Transform nodeToScreen(const Node& node) {
    return node.getInParents<Canvas>() ? node.worldTransform()
                                       : camera().worldToScreen() * node.worldTransform();
}

}  // namespace pellora
