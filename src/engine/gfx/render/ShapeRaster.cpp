#include "engine/gfx/render/ShapeRaster.h"

#include <numbers>

namespace pellora {

namespace {
/// How much of a pixel is covered when its centre lies `depth` inside an edge.
float coverage(float depth) {
    return clamp01(depth + 0.5f);
}

/// How far inside the shape a point lies, from its distances to the nearest side and the nearest end.
float depthAt(Vec2 inset, float radius) {
    if (inset.x >= radius || inset.y >= radius) return std::min(inset.x, inset.y);
    return radius - length(Vec2(radius) - inset);
}

Pixel shade(float depth, Color fill, const ShapeStyle& style) {
    const float inner = coverage(depth - style.borderWidth);
    const float fillAlpha = inner * fill.a;
    const float borderAlpha = (coverage(depth) - inner) * style.borderColor.a;
    const float alpha = fillAlpha + borderAlpha;
    // Clear pixels keep the colour beside them, or smoothing would draw a dark seam.
    const float borderShare = alpha > 0 ? borderAlpha / alpha : style.borderWidth > 0 ? 1.0f : 0.0f;
    return Pixel::from(mix(fill, style.borderColor, borderShare).withAlpha(alpha));
}
}  // namespace

Bitmap rasteriseShape(Vec2i size, const ShapeStyle& style) {
    Bitmap bitmap(size);
    const int half = (size.x + 1) / 2;
    for (int y = 0; y < size.y; ++y) {
        const Color fill = mix(style.fillTop, style.fillBottom, (y + 0.5f) / size.y);
        const float insetY = std::min(y, size.y - 1 - y) + 0.5f;
        // From this depth on, the rest of the row is all alike.
        const float plainDepth = std::min(insetY, style.borderWidth + 0.5f);
        Pixel* row = &bitmap.at(0, y);
        for (int x = 0; x < half; ++x) {
            const float depth = depthAt({x + 0.5f, insetY}, style.radius);
            row[x] = row[size.x - 1 - x] = shade(depth, fill, style);
            if (depth >= plainDepth) {
                std::fill(row + x, row + size.x - x, Pixel(row[x]));
                break;
            }
        }
    }
    return bitmap;
}

void cutToSector(Bitmap& bitmap, float amount, float ringWidth) {
    const Vec2 centre = Vec2(bitmap.size()) / 2.0f;
    const float angle = amount * 2 * std::numbers::pi_v<float>;
    const Vec2 end{std::sin(angle), std::cos(angle)};
    const float capRadius = ringWidth / 2;
    const float capDistance = std::min(centre.x, centre.y) - capRadius;

    for (int y = 0; y < bitmap.height(); ++y) {
        for (int x = 0; x < bitmap.width(); ++x) {
            Pixel& pixel = bitmap.at(x, y);
            if (pixel.a == 0) continue;
            const Vec2 point{x + 0.5f - centre.x, centre.y - y - 0.5f};
            const float afterStart = coverage(point.x);
            const float beforeEnd = coverage(end.x * point.y - end.y * point.x);
            float kept = amount <= 0.5f ? std::max(afterStart + beforeEnd - 1, 0.0f)
                                        : std::min(afterStart + beforeEnd, 1.0f);
            if (ringWidth > 0) {
                const float toCap =
                    std::min(length(point - Vec2{0, capDistance}), length(point - end * capDistance));
                kept = std::max(kept, coverage(capRadius - toCap));
            }
            pixel.a = static_cast<std::uint8_t>(pixel.a * kept);
        }
    }
}

}  // namespace pellora
