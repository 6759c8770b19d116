// Plane geometry. The y axis points up, and angles are degrees, counter-clockwise.
#pragma once

#include <algorithm>
#include <cmath>

#include <glm/vec2.hpp>

namespace pellora {

using Vec2 = glm::vec2;
using Vec2i = glm::ivec2;

inline float length(Vec2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}

inline float clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// Not clamped: overshooting curves pass a `t` outside 0..1.
template <class T>
T mix(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

/// The nearest integer, halves to even. Values beyond the range of int saturate, and NaN gives 0.
int roundToInt(float value);

struct Rect {
    Vec2 min{};
    Vec2 max{};

    static Rect centred(Vec2 centre, Vec2 size) { return {centre - size * 0.5f, centre + size * 0.5f}; }

    Vec2 size() const { return max - min; }
    Vec2 centre() const { return (min + max) * 0.5f; }
    bool empty() const { return max.x <= min.x || max.y <= min.y; }
    bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    Rect intersection(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

/// Distances inwards from the four edges of a rectangle.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    static Insets all(float distance) { return {distance, distance, distance, distance}; }
    bool operator==(const Insets&) const = default;
};

/// An affine map of the plane: where it takes the two unit vectors and the origin.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{0, 0};

    static Transform from(Vec2 position, Vec2 scale, float degrees = 0);

    Vec2 apply(Vec2 point) const { return origin + xAxis * point.x + yAxis * point.y; }
    /// The smallest upright rectangle around the mapped one.
    Rect bounds(const Rect& rect) const;
    /// A map that flattens the plane has no inverse; it gives one that takes every point to the origin.
    Transform inverse() const;
    bool flat() const { return xAxis.x * yAxis.y == xAxis.y * yAxis.x; }
    Vec2 scale() const { return {length(xAxis), length(yAxis)}; }

    /// `inner` first, then this.
    Transform operator*(const Transform& inner) const;
};

}  // namespace pellora
