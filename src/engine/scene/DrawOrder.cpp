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
    if (here.toScreen.flat()) return;
    if (node.masks) here.clip = here.visibleBounds();
    if (here.clip.empty()) return;

    if (!node.components().empty()) placed.push_back(here);
    for (Node* child : node.children()) collect(*child, here, placed);
}
}  // namespace

void collectDrawOrder(std::vector<PlacedNode>& placed) {
    placed.clear();
    collect(scenes().root(), {.toScreen = camera().worldToScreen(), .clip = {{0, 0}, screenSize()}}, placed);
    std::stable_sort(placed.begin(), placed.end(),
                     [](const PlacedNode& a, const PlacedNode& b) { return a.sortOrder < b.sortOrder; });
}

}  // namespace pellora
