#pragma once

#include "engine/gfx/Fill.h"
#include "engine/scene/Graphic.h"

namespace pellora {

/// The look of a rounded rectangle. Lengths are in node units.
struct ShapeStyle {
    /// A radius that makes any rectangle a capsule, and a square a circle.
    static constexpr float round = 1e6f;

    /// Capped at half the shorter side.
    float radius = 0;
    Color fillTop = Color::white();
    Color fillBottom = Color::white();
    /// The border lies inside the rectangle and takes the place of the fill there.
    float borderWidth = 0;
    Color borderColor = Color::white();

    void setFill(Color fill) { fillTop = fillBottom = fill; }
};

/// Fills its node with a smooth-edged rounded rectangle. With a clear fill it is a frame or a ring.
class Shape : public Graphic, public ShapeStyle {
public:
    Shape() = default;
    explicit Shape(const ShapeStyle& style) : ShapeStyle(style) {}
    explicit Shape(Color fill, float cornerRadius = 0) : ShapeStyle{cornerRadius, fill, fill} {}

    FillMethod fillMethod = FillMethod::Horizontal;
    /// The share that shows, 0..1. A bar keeps its rounded end, and a ring gets round ends.
    float fillAmount = 1;

    void draw(Painter& painter) override;
};

}  // namespace pellora
