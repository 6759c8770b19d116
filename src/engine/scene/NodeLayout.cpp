// Where a node is: anchors, size and transform.
#include "engine/scene/Node.h"

namespace pellora {

// Splits the row-by-row number into column and row and flips the row, as y points up: `TopRight`
// is 2, so column 2 and row 0 give (1, 1).
Vec2 anchorPoint(Anchor anchor) {
    const int column = static_cast<int>(anchor) % 3;
    const int row = static_cast<int>(anchor) / 3;
    return Vec2(column, 2 - row) * 0.5f;
}

Node& Node::anchor(Anchor place) {
    // Must be read before the anchors change: it turns a stretched size into a fixed one of the
    // same extent.
    extraSize_ = size();
    insetShift_ = {0, 0};
    anchorMin_ = anchorMax_ = pivot_ = anchorPoint(place);
    return *this;
}

Node& Node::pivot(Anchor place) {
    pivot_ = anchorPoint(place);
    return *this;
}

Node& Node::at(float x, float y) {
    offset_ = {x, y};
    return *this;
}

Node& Node::sized(float width, float height) {
    // Anchors that differ mean the axis is stretched, and there `extraSize_` holds the insets.
    if (anchorMin_.x == anchorMax_.x) extraSize_.x = width;
    if (anchorMin_.y == anchorMax_.y) extraSize_.y = height;
    return *this;
}

Node& Node::stretch(Insets insets) {
    return span({0, 0}, {1, 1}, insets);
}

Node& Node::stretchX(float left, float right) {
    spanAxis(0, 0, 1, left, right);
    return *this;
}

Node& Node::stretchY(float top, float bottom) {
    // On the y axis the lower edge is the minimum, so bottom comes first.
    spanAxis(1, 0, 1, bottom, top);
    return *this;
}

Node& Node::span(Vec2 minShare, Vec2 maxShare, Insets insets) {
    spanAxis(0, minShare.x, maxShare.x, insets.left, insets.right);
    spanAxis(1, minShare.y, maxShare.y, insets.bottom, insets.top);
    return *this;
}

Node& Node::placeLike(const Node& other) {
    anchorMin_ = other.anchorMin_;
    anchorMax_ = other.anchorMax_;
    pivot_ = other.pivot_;
    offset_ = other.offset_;
    insetShift_ = other.insetShift_;
    extraSize_ = other.extraSize_;
    return *this;
}

void Node::spanAxis(int axis, float minShare, float maxShare, float minInset, float maxInset) {
    anchorMin_[axis] = minShare;
    anchorMax_[axis] = maxShare;
    pivot_[axis] = 0.5f;
    offset_[axis] = 0;
    // With insets of 0 below and 12 above in a parent 100 high, the shift is -6 and the extra size
    // -12: the node is 88 high with its centre 6 lower.
    insetShift_[axis] = (minInset - maxInset) / 2;
    extraSize_[axis] = -(minInset + maxInset);
}

Vec2 Node::size() const {
    if (!parent_ || anchorMin_ == anchorMax_) return extraSize_;
    return parent_->size() * (anchorMax_ - anchorMin_) + extraSize_;
}

Vec2 Node::localPosition() const {
    constexpr Vec2 centre{0.5f, 0.5f};
    Vec2 position = offset_ + insetShift_;
    const Vec2 anchored = (anchorMin_ + anchorMax_) * 0.5f;
    if (parent_ && anchored != centre) position += (anchored - centre) * parent_->size();
    // Moves from the pivot to the centre. A node 62 wide, anchored `Right` at -12 in a parent 300
    // wide, gets -12 + 150 - 31 = 107, so its right edge is at 138, 12 short of the parent's.
    if (pivot_ != centre) position += (centre - pivot_) * extraSize_;
    return position;
}

void Node::setLocalPosition(Vec2 position) {
    // With the offset cleared, `localPosition` returns what anchors, insets and pivot contribute;
    // the offset makes up the difference.
    offset_ = {0, 0};
    offset_ = position - localPosition();
}

void Node::setWorldPosition(Vec2 position) {
    setLocalPosition(parent_ ? parent_->worldTransform().inverse().apply(position) : position);
}

Transform Node::worldTransform() const {
    return parent_ ? parent_->worldTransform() * localTransform() : localTransform();
}

}  // namespace pellora
