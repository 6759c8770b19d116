/*
 * Colour values as four floats, with arithmetic that works channel by channel. Nothing here
 * clamps, so sums, differences and shades can leave 0..1, and the caller must bring them back
 * where that matters.
 */
#pragma once

#include <cstdint>

namespace pellora {

/// Red, green, blue and straight alpha, each 0..1.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;

    /// From 0xRRGGBB.
    static constexpr Color hex(std::uint32_t rgb, float alpha = 1) {
        // For 0xFF8000 the shifts 16, 8 and 0 pick 0xFF, 0x80 and 0x00, which gives 1, about 0.502
        // and 0. Bits above the lower 24 are masked away.
        const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xFF) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }

    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// Red, green and blue times `factor`; the alpha stays.
    constexpr Color shaded(float factor) const { return {r * factor, g * factor, b * factor, a}; }

    // Alpha takes part as well: two opaque colours add up to alpha 2 and subtract to alpha 0.
    // Together with scaling by a float, these are the operators mix() in Math.h needs to blend
    // colours.
    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    constexpr bool operator==(const Color&) const = default;
};

}  // namespace pellora
