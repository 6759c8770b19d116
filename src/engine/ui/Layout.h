// Components that size and place a node's children: in a column, a row or a grid.
#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace pellora {

/// Lays out the node and everything under it at once, active or not. The engine does this for the whole
/// tree at the end of each frame, so call it only to read sizes or positions sooner.
void layoutNow(Node& node);

/// Something that takes part in laying out. Room is handed down the tree first, then sizes come back up.
class Layout : public Component {
protected:
    friend void layoutNow(Node& node);

    /// Before the children are laid out.
    virtual void sizeChildren() {}
    /// After the children are laid out.
    virtual void arrange() = 0;
};

/// Optional, on a child of a layout group.
class LayoutItem : public Component {
public:
    explicit LayoutItem(float weight = 0) : weight(weight) {}

    /// Above 0: along a row or column it gets this share of the room that the other children leave.
    float weight;
    /// On: the group leaves it alone, as a background or a badge needs.
    bool ignored = false;
};

/// Arranges its node's active children, in their order. It owns their positions; their scales do not count.
class LayoutGroup : public Layout {
public:
    Insets padding;
    /// Where the children gather when there is room to spare.
    Anchor childAlignment = Anchor::Centre;
    /// On: the node takes the length that its children need (a grid, the height).
    bool fitContent = false;

protected:
    std::vector<Node*> items() const;
    /// The node's rectangle within the padding.
    Rect inner() const;
    /// Makes `inner` that long on the axis (0 is x).
    void fitTo(int axis, float length);
    /// Where a block of that size lies in `inner`.
    Rect aligned(Vec2 size) const;
};

class LinearLayout : public LayoutGroup {
public:
    float spacing;
    /// On: the children get the group's inner width or height; along the line they share it evenly.
    bool expandWidth = false;
    bool expandHeight = false;

protected:
    LinearLayout(int axis, float spacing) : spacing(spacing), axis_(axis) {}

private:
    void sizeChildren() override;
    void arrange() override;
    bool expands(int axis) const { return axis == 0 ? expandWidth : expandHeight; }
    float weightOf(const Node& child) const;
    float gapsBetween(const std::vector<Node*>& children) const;

    int axis_;
};

/// Top to bottom.
class VerticalLayout : public LinearLayout {
public:
    explicit VerticalLayout(float spacing = 0) : LinearLayout(1, spacing) {}
};

/// Left to right.
class HorizontalLayout : public LinearLayout {
public:
    explicit HorizontalLayout(float spacing = 0) : LinearLayout(0, spacing) {}
};

/// Cells of one size, row by row from the top left.
class GridLayout : public LayoutGroup {
public:
    explicit GridLayout(Vec2 cellSize, Vec2 spacing = {0, 0}, int columns = 0)
        : cellSize(cellSize), spacing(spacing), columns(columns) {}

    Vec2 cellSize;
    Vec2 spacing;
    /// 0 is as many as fit.
    int columns;

private:
    void sizeChildren() override;
    void arrange() override;
    int columnCount() const;
};

/// Sizes its node to the `Text` on it.
class FitText : public Layout {
public:
    /// Height: the text wraps at the node's width. Width: it stays on one line, and the height is kept.
    enum class Mode { Height, Width };

    explicit FitText(Mode mode = Mode::Height) : mode_(mode) {}

private:
    void arrange() override;

    Mode mode_;
};

}  // namespace pellora
