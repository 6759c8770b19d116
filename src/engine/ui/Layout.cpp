/*
 * Lays out a tree of nodes in one recursive pass: a node's layouts first size its children, then
 * the active children lay themselves out, and last the node's layouts arrange them. Room thus
 * flows down before fitted lengths flow back up. The groups share helpers that choose the
 * children, take off the padding and align a block, and they write sizes and positions straight to
 * the nodes.
 */
#include "engine/ui/Layout.h"

namespace pellora {

namespace {
void setLength(Node& node, int axis, float length) {
    Vec2 size = node.size();
    size[axis] = length;
    node.sized(size.x, size.y);
}
}  // namespace

void layoutNow(Node& node) {
    const auto eachLayout = [&node](void (Layout::*step)()) {
        for (const auto& component : node.components()) {
            auto* layout = dynamic_cast<Layout*>(component.get());
            if (layout && layout->enabled()) (layout->*step)();
        }
    };
    eachLayout(&Layout::sizeChildren);
    for (Node* child : node.children()) {
        if (child->activeSelf()) layoutNow(*child);
    }
    // Only now are the children's own fitted sizes known, and both the positions and a fitted
    // length depend on them.
    eachLayout(&Layout::arrange);
}

std::vector<Node*> LayoutGroup::items() const {
    std::vector<Node*> items = node().children();
    // A child that is left out here takes no room and adds no gap either.
    std::erase_if(items, [](const Node* child) {
        const auto* item = child->get<LayoutItem>();
        return !child->activeSelf() || child->doomed() || (item && item->ignored);
    });
    return items;
}

Rect LayoutGroup::inner() const {
    const Rect outer = node().rect();
    return {outer.min + Vec2(padding.left, padding.bottom), outer.max - Vec2(padding.right, padding.top)};
}

void LayoutGroup::fitTo(int axis, float length) {
    const Vec2 padded{padding.left + padding.right, padding.top + padding.bottom};
    setLength(node(), axis, length + padded[axis]);
}

Rect LayoutGroup::aligned(Vec2 size) const {
    const Rect room = inner();
    // A block larger than the room makes the difference negative, so it overhangs the room and is
    // not shrunk.
    const Vec2 corner = room.min + (room.size() - size) * anchorPoint(childAlignment);
    return {corner, corner + size};
}

float LinearLayout::weightOf(const Node& child) const {
    // A group that fits its content has no room to share.
    if (fitContent) return 0;
    const auto* item = child.get<LayoutItem>();
    // An explicit weight wins over the 1 that expanding gives, so in an expanding row a child of
    // weight 2 gets twice the length of one without an item.
    if (item && item->weight > 0) return item->weight;
    return expands(axis_) ? 1 : 0;
}

float LinearLayout::gapsBetween(const std::vector<Node*>& children) const {
    return children.empty() ? 0 : spacing * static_cast<float>(children.size() - 1);
}

void LinearLayout::sizeChildren() {
    const std::vector<Node*> children = items();
    const Vec2 room = inner().size();
    const int across = 1 - axis_;

    // In a row 300 wide with spacing 10, a fixed child of 100 and two of weights 1 and 2, 300 - 20
    // - 100 leaves 180, shared as 60 and 120.
    float spare = room[axis_] - gapsBetween(children);
    float totalWeight = 0;
    for (Node* child : children) {
        if (expands(across)) setLength(*child, across, room[across]);
        const float weight = weightOf(*child);
        totalWeight += weight;
        if (weight == 0) spare -= child->size()[axis_];
    }
    // Without weights the children keep their lengths, and the division below never meets a zero.
    if (totalWeight == 0) return;
    for (Node* child : children) {
        const float weight = weightOf(*child);
        if (weight > 0) setLength(*child, axis_, std::max(0.0f, spare) * weight / totalWeight);
    }
}

void LinearLayout::arrange() {
    const std::vector<Node*> children = items();
    float total = gapsBetween(children);
    for (const Node* child : children) total += child->size()[axis_];
    // Must come before `aligned`, which reads the node's new size.
    if (fitContent) fitTo(axis_, total);

    const bool isRow = axis_ == 0;
    const float direction = isRow ? 1 : -1;
    const Rect line = aligned(Vec2(total));
    float edge = isRow ? line.min.x : line.max.y;
    for (Node* child : children) {
        const Vec2 size = child->size();
        // Aligns each child by itself across the line; the part along the line is replaced next.
        Vec2 centre = aligned(size).centre();
        centre[axis_] = edge + direction * size[axis_] / 2;
        child->setLocalPosition(centre);
        edge += direction * (size[axis_] + spacing);
    }
}

void GridLayout::sizeChildren() {
    for (Node* child : items()) child->sized(cellSize.x, cellSize.y);
}

int GridLayout::columnCount() const {
    if (columns > 0) return columns;
    // Each column but the last needs a gap, so one spacing is added to the room: 320 with cells of
    // 100 and gaps of 10 gives 330 / 110 = 3.
    return std::max(1, roundToInt(std::floor((inner().size().x + spacing.x) / (cellSize.x + spacing.x))));
}

void GridLayout::arrange() {
    const std::vector<Node*> children = items();
    const int count = static_cast<int>(children.size());
    const int perRow = std::clamp(count, 1, columnCount());
    const Vec2 pitch = cellSize + spacing;
    // The rows are rounded up, so 7 children in rows of 3 make 3 rows. The pitch counts a gap
    // after each cell, and the last one is taken off.
    const Vec2 total = count == 0 ? Vec2(0) : Vec2(perRow, (count + perRow - 1) / perRow) * pitch - spacing;
    if (fitContent) fitTo(1, total.y);

    const Rect block = aligned(total);
    const Vec2 first{block.min.x + cellSize.x / 2, block.max.y - cellSize.y / 2};
    for (int i = 0; i < count; ++i)
        children[i]->setLocalPosition(first + Vec2(i % perRow, -(i / perRow)) * pitch);
}

}  // namespace pellora
