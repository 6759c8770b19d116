/*
 * Finds what lies under a screen point by walking the draw order backwards, topmost first. A
 * node's own rectangle is tried before the enlarged touch area of a control, and the closest near
 * miss is remembered until a real hit settles the matter. The overloads without a draw order
 * collect a new one on each call.
 */
#include "engine/ui/HitTest.h"

#include <limits>

#include "engine/core/Contains.h"
#include "engine/input/Input.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Graphic.h"
#include "engine/ui/Control.h"

namespace pellora {

namespace {
bool holds(const PlacedNode& placed, Vec2 point) {
    // The clip is tested in screen space, the rectangle in the node's own space, so a rotated node
    // is hit by its true shape.
    const Rect rect = placed.node->rect();
    return !rect.empty() && placed.clip.contains(point) &&
           rect.contains(placed.toScreen.inverse().apply(point));
}

bool touchAreaHolds(const PlacedNode& placed, Vec2 point) {
    if (placed.visibleBounds().empty() || !placed.clip.contains(point)) return false;
    const Rect bounds = placed.toScreen.bounds(placed.node->rect());
    // At half a pixel per unit the least side is 65 pixels: a control drawn 40 by 200 takes
    // touches in 65 by 200 around its centre.
    const float least = Control::minTouchSize * Canvas::pixelsPerUnit();
    const Vec2 size{std::max(bounds.size().x, least), std::max(bounds.size().y, least)};
    return Rect::centred(bounds.centre(), size).contains(point);
}

float distanceTo(const Rect& rect, Vec2 point) {
    const Vec2 nearest{std::clamp(point.x, rect.min.x, rect.max.x),
                       std::clamp(point.y, rect.min.y, rect.max.y)};
    return length(point - nearest);
}

Control* liveControl(const Node& node) {
    auto* control = node.get<Control>();
    return control && control->live() ? control : nullptr;
}

bool shields(const Node& node) {
    return std::any_of(node.components().begin(), node.components().end(), [](const auto& component) {
        const auto* graphic = dynamic_cast<const Graphic*>(component.get());
        return graphic && graphic->live() && graphic->blocksPointer;
    });
}

PointerHit hitOn(const PlacedNode& placed) {
    Control* control = liveControl(*placed.node);
    // An unusable control still reports its node, and so keeps the press from what lies behind it.
    const bool usable = control && control->interactable() && placed.interactable;
    return {placed.node, usable ? control : nullptr, placed.interactable};
}
}  // namespace

PointerHit hitAt(Vec2 screenPoint, const std::vector<PlacedNode>& drawOrder) {
    Node* captor = input().captor();
    const PlacedNode* nearMiss = nullptr;
    float nearMissDistance = std::numeric_limits<float>::max();

    for (auto placed = drawOrder.rbegin(); placed != drawOrder.rend(); ++placed) {
        if (!placed->blocksPointer || (captor && !placed->node->isUnder(*captor))) continue;
        const bool isControl = liveControl(*placed->node) != nullptr;

        if (holds(*placed, screenPoint)) {
            // A graphic that does not block lets the search go on to what is below.
            if (!isControl && !shields(*placed->node)) continue;
            // What a small control lies on, be it a panel, a list or a larger button, is no neighbour of it.
            const bool liesUnder =
                nearMiss && (!isControl || holds(*placed, nearMiss->visibleBounds().centre()));
            // Between two buttons side by side, the one that really holds the point wins over a
            // near miss. A small button whose visible centre lies on a large one wins over the
            // large one.
            return hitOn(liesUnder ? *nearMiss : *placed);
        }
        if (isControl && touchAreaHolds(*placed, screenPoint)) {
            const float distance = distanceTo(placed->visibleBounds(), screenPoint);
            // At equal distance the one found first stays, which is the upper one.
            if (distance >= nearMissDistance) continue;
            nearMiss = &*placed;
            nearMissDistance = distance;
        }
    }
    // With a capture, a miss still names the captor, without a control, so the press does not
    // count as reaching the world.
    return nearMiss ? hitOn(*nearMiss) : PointerHit{.node = captor};
}

PointerHit hitAt(Vec2 screenPoint) {
    std::vector<PlacedNode> drawOrder;
    collectDrawOrder(drawOrder);
    return hitAt(screenPoint, drawOrder);
}

std::vector<Node*> nodesAt(Vec2 screenPoint) {
    std::vector<PlacedNode> drawOrder;
    collectDrawOrder(drawOrder);
    std::vector<Node*> nodes;
    for (auto placed = drawOrder.rbegin(); placed != drawOrder.rend(); ++placed) {
        Node* node = placed->node;
        // Unlike `hitAt`, this ignores the capture, `blocksPointer` and enlarged touch areas.
        if (holds(*placed, screenPoint) && (node->get<Control>() || node->get<Graphic>()))
            nodes.push_back(node);
    }
    return nodes;
}

bool isPointerOverControl() {
    return hitAt(input().pointerPosition()).node != nullptr;
}

bool isPointerOver(const Node& node) {
    const Vec2 pointer = input().pointerPosition();
    const std::vector<Node*> nodes = nodesAt(pointer);
    // The first test finds the node even when covered; the second adds the enlarged touch area.
    return contains(nodes, &node) || hitAt(pointer).node == &node;
}

}  // namespace pellora
