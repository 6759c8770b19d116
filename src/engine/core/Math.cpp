/*
 * The longer parts of the plane geometry: rounding, overlap of rectangles, and building, inverting
 * and chaining affine maps. A map is kept as two axis vectors and an origin, so most results come
 * from applying it to points or axes.
 */
#include "engine/core/Math.h"

#include <limits>
#include <numbers>

#include <glm/common.hpp>

namespace pellora {

int roundToInt(float value) {
    // Clamping would let NaN through, and converting NaN to int is undefined.
    if (std::isnan(value)) return 0;
    using Limits = std::numeric_limits<int>;
    // Clamped as double, because float cannot hold the largest int exactly.
    return static_cast<int>(std::clamp<double>(std::nearbyint(value), Limits::min(), Limits::max()));
}

Rect Rect::intersection(const Rect& other) const {
    // Rectangles that do not meet give a max below min, which empty() reports.
    return {glm::max(min, other.min), glm::min(max, other.max)};
}

Transform Transform::from(Vec2 position, Vec2 scale, float degrees) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const Vec2 direction{std::cos(radians), std::sin(radians)};
    // The y axis is the x direction turned a quarter counter-clockwise: at 90 degrees they are (0,
    // 1) and (-1, 0), before scaling.
    return {direction * scale.x, Vec2{-direction.y, direction.x} * scale.y, position};
}

Rect Transform::bounds(const Rect& rect) const {
    const Vec2 size = rect.size();
    // Absolute values let both axes add to the extent whatever their signs. A unit square turned
    // by 45 degrees measures 0.707 + 0.707, about 1.414, each way.
    return Rect::centred(apply(rect.centre()), glm::abs(xAxis) * size.x + glm::abs(yAxis) * size.y);
}

Transform Transform::inverse() const {
    if (flat()) return {{0, 0}, {0, 0}, {0, 0}};
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    Transform result{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant};
    // The origin is still zero while apply() runs here, so only the inverted axes act on the
    // point.
    result.origin = -result.apply(origin);
    return result;
}

Transform Transform::operator*(const Transform& inner) const {
    return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y, xAxis * inner.yAxis.x + yAxis * inner.yAxis.y,
            apply(inner.origin)};
}

}  // namespace pellora
