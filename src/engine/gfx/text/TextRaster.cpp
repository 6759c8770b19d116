/*
 * Draws a line's letters and emoji into one bitmap, then puts the outline and the shadow behind
 * them. Both are made from the alpha of what is already drawn, outline first, so that the shadow
 * follows the outlined shape. Colours are kept apart from alpha rather than multiplied by it,
 * which is why `blend` divides and `covering` changes alpha alone. Outline and shadow do not
 * enlarge the bitmap, so the area has to include the room that `TextLine::bounds` adds for them.
 */
#include "engine/gfx/text/TextRaster.h"

#include <glm/common.hpp>

#include "engine/gfx/render/Resample.h"

namespace pellora {

namespace {
constexpr int full = 255;
/// In ems: room for smoothed edges and for the rounding of the shadow's offset.
constexpr float edgeRoom = 0.08f;

/// Puts `front` over `back`.
void blend(Pixel& back, Pixel front) {
    if (front.a == 0) return;
    if (front.a == full || back.a == 0) {
        back = front;
        return;
    }
    // What still shows of `back` weighs its colour. White at alpha 128 over opaque black gives
    // `behind` 127, alpha 255 and channels of 255 * 128 / 255 = 128. `alpha` cannot be 0, since a
    // clear `front` has returned above.
    const int behind = back.a * (full - front.a) / full;
    const int alpha = front.a + behind;
    const auto channel = [&](int over, int under) {
        return static_cast<std::uint8_t>((over * front.a + under * behind) / alpha);
    };
    back = {channel(front.r, back.r), channel(front.g, back.g), channel(front.b, back.b),
            static_cast<std::uint8_t>(alpha)};
}

Pixel covering(Pixel color, int coverage) {
    color.a = static_cast<std::uint8_t>(color.a * coverage / full);
    return color;
}

/// `pen` is in the bitmap's pixels and need not be whole.
void drawLetter(Bitmap& bitmap, const GlyphMask& mask, Vec2 pen, float emPixels, Pixel color) {
    // Mask pixels for each bitmap pixel: a mask of 64 drawn at 32 gives 2.
    const float step = mask.emPixels / emPixels;
    const Vec2 corner = pen + Vec2(mask.corner) / step;
    // Clipping to the bitmap here keeps `bitmap.at` within range for letters that are partly
    // outside.
    const Vec2i from = glm::max(Vec2i(glm::floor(corner)), 0);
    const Vec2i to = glm::min(Vec2i(glm::ceil(corner + Vec2(mask.size) / step)), bitmap.size());

    std::vector<float> blendedRow;
    for (int y = from.y; y < to.y; ++y) {
        blendedRow.assign(mask.size.x, 0);
        // Shrinks in two passes: the mask's rows are first summed into one, then that row is
        // sampled for each column. Pixels are taken at their centres: with `corner.y` 10.25 and a
        // step of 2, row 10 lies at 0.5 in the mask. Taps beyond the mask add nothing, which fades
        // the edges.
        forEachTap((y + 0.5f - corner.y) * step, step, [&](int row, float weight) {
            if (row < 0 || row >= mask.size.y) return;
            const std::uint8_t* source = mask.coverage.data() + row * mask.size.x;
            for (float& sum : blendedRow) sum += *source++ * weight;
        });
        for (int x = from.x; x < to.x; ++x) {
            // Starting at a half makes the cast below round to the nearest instead of down.
            float coverage = 0.5f;
            forEachTap((x + 0.5f - corner.x) * step, step, [&](int column, float weight) {
                if (column >= 0 && column < mask.size.x) coverage += blendedRow[column] * weight;
            });
            blend(bitmap.at(x, y), covering(color, static_cast<int>(coverage)));
        }
    }
}

void drawEmoji(Bitmap& bitmap, const Bitmap& picture, Vec2 centre, float side) {
    if (picture.empty()) return;
    // The longer side becomes `side` and the other keeps its proportion: 128 by 64 with a side of
    // 32 gives 32 by 16.
    const Vec2 size = Vec2(picture.size()) * (side / std::max(picture.width(), picture.height()));
    bitmap.paste(picture.resized(glm::round(size)), glm::round(centre - size / 2.0f));
}

/// Whether the pixel is surrounded by fully covered ones, which then reach further than it does.
bool isInterior(const Bitmap& ink, int x, int y) {
    return x > 0 && y > 0 && x + 1 < ink.width() && y + 1 < ink.height() &&
           (ink.at(x - 1, y).a & ink.at(x + 1, y).a & ink.at(x, y - 1).a & ink.at(x, y + 1).a) == full;
}

/// The ink's silhouette grown by `radius` pixels, in `color`.
Bitmap outlineOf(const Bitmap& ink, float radius, Pixel color) {
    // What a pixel adds to its own coverage for each neighbour within reach.
    const int reach = static_cast<int>(radius) + 1;
    const int side = 2 * reach + 1;
    std::vector<int> disc;
    disc.reserve(side * side);
    for (int i = 0; i < side * side; ++i) {
        // With a radius of 2 the values are 510 in the centre, 0 at a distance of 2 and -255 at 3.
        // A pixel of coverage 128 thus passes on 128 at a distance of 2 and nothing at 3, so
        // smooth edges stay smooth.
        disc.push_back(roundToInt((radius - length(Vec2(Vec2i{i % side, i / side} - reach))) * full));
    }

    Bitmap outline(ink.size(), covering(color, 0));
    const auto stamp = [&](int x, int y, int coverage) {
        for (int toY = std::max(y - reach, 0); toY <= std::min(y + reach, ink.height() - 1); ++toY) {
            for (int toX = std::max(x - reach, 0); toX <= std::min(x + reach, ink.width() - 1); ++toX) {
                std::uint8_t& alpha = outline.at(toX, toY).a;
                // With the present alpha as lower bound, the clamp keeps the strongest of
                // overlapping stamps, whatever their order.
                alpha =
                    std::clamp<int>(coverage + disc[(toY - y + reach) * side + toX - x + reach], alpha, full);
            }
        }
    };
    for (int y = 0; y < ink.height(); ++y) {
        for (int x = 0; x < ink.width(); ++x) {
            // Inner pixels skip the costly stamp, as their neighbours' stamps cover what theirs
            // would.
            if (isInterior(ink, x, y)) {
                outline.at(x, y).a = full;
            } else if (ink.at(x, y).a > 0) {
                stamp(x, y, ink.at(x, y).a);
            }
        }
    }
    // Until here alpha is bare coverage. The colour's own alpha is applied once, at the end, so
    // that it does not disturb the comparison in `stamp`.
    for (Pixel& pixel : outline.pixels()) pixel = covering(color, pixel.a);
    return outline;
}

/// The ink's silhouette moved by `offset` pixels, in `color`.
Bitmap shadowOf(const Bitmap& ink, Vec2i offset, Pixel color) {
    // The pixel at p takes the ink at p - offset: for an offset of (3, 2), the ink's (0, 0) shows
    // at (3, 2).
    Bitmap shadow = ink.cropped(-offset, ink.size());
    for (Pixel& pixel : shadow.pixels()) pixel = covering(color, pixel.a);
    return shadow;
}

// Both bitmaps must have the same size, as their pixels are walked in step.
Bitmap stacked(Bitmap back, const Bitmap& front) {
    const Pixel* over = front.pixels().data();
    for (Pixel& pixel : back.pixels()) blend(pixel, *over++);
    return back;
}
}  // namespace

Rect TextLine::bounds() const {
    if (glyphs.empty()) return {};
    Rect ink{{glyphs.front().x, 0}, {glyphs.front().x, 0}};
    for (const PlacedGlyph& placed : glyphs) {
        ink.min = glm::min(ink.min, placed.glyph->ink.min + Vec2{placed.x, 0});
        ink.max = glm::max(ink.max, placed.glyph->ink.max + Vec2{placed.x, 0});
    }
    // A shadow widens only the sides it falls towards. An outline of 0.1 gives a margin of 0.18; a
    // shadow at (0.05, -0.05) makes that 0.23 on the right and below.
    const float margin = effects.outlineWidth + edgeRoom;
    return {ink.min - margin + glm::min(effects.shadowOffset, 0.0f),
            ink.max + margin + glm::max(effects.shadowOffset, 0.0f)};
}

// The line needs at least one glyph, since the first one's colour fills the bitmap.
Bitmap rasteriseLine(const TextLine& line, float emPixels, const Rect& area) {
    GlyphLibrary& library = glyphLibrary();
    // The negative scale turns y downwards, so that `area.max.y` becomes the top row.
    const Transform toBitmap = Transform::from({-area.min.x, area.max.y}, {emPixels, -emPixels});
    // Clear pixels get the letters' colour, or smoothing would draw a dark seam around them.
    Bitmap bitmap(area.size(), covering(line.glyphs.front().color, 0));
    for (const auto& [glyph, x, color] : line.glyphs) {
        if (glyph->emoji) {
            const Vec2 centre = toBitmap.apply(glyph->ink.centre() + Vec2{x, 0});
            drawEmoji(bitmap, library.emojiPicture(*glyph), centre, glyph->ink.size().x * emPixels);
        } else {
            // The mask knows nothing of the lift, so the pen is raised by it; an emoji's `ink` has
            // it already.
            drawLetter(bitmap, library.mask(*glyph, emPixels), toBitmap.apply({x, glyph->lift}), emPixels,
                       color);
        }
    }

    const TextEffects& effects = line.effects;
    if (effects.outlineWidth > 0) {
        bitmap = stacked(outlineOf(bitmap, effects.outlineWidth * emPixels, effects.outlineColor), bitmap);
    }
    if (effects.shadowOffset != Vec2{0, 0}) {
        const Vec2i offset = glm::round(effects.shadowOffset * Vec2{emPixels, -emPixels});
        bitmap = stacked(shadowOf(bitmap, offset, effects.shadowColor), bitmap);
    }
    return bitmap;
}

}  // namespace pellora
