/*
 * Turns drawing calls in node units into flat fills and textures on a render target. Shapes,
 * sprites and text are first dropped if they would not show, then measured in pixels, then
 * rasterised through the target's textures under a key, and placed by `toPixels_`. Whatever
 * changes a texture's pixels must therefore be part of its key or size. The painter's own alpha is
 * not: `faded` applies it at drawing time, so fading a node needs no new textures.
 */
#include "engine/gfx/Painter.h"

#include <glm/common.hpp>

#include "engine/gfx/render/RenderTarget.h"
#include "engine/gfx/render/ShapeRaster.h"
#include "engine/gfx/text/TextRaster.h"

namespace pellora {

namespace {
/// Larger things are rasterised at this size and stretched.
constexpr float maxTextureSide = 4096;
constexpr float maxEmPixels = 1024;
/// Clear pixels around a turned shape, without which its straight edges would be jagged.
constexpr int turnedMargin = 2;
/// A shape of fewer pixels is quicker to draw whole than as a frame around a plain middle.
constexpr int minFramePixels = 160 * 160;
/// Scales count in these steps, so that rounding errors do not make new textures.
constexpr float scaleSteps = 64;

// Rounds to the nearest 1/64: 1.503 * 64 = 96.2 becomes 96 / 64 = 1.5.
float stepped(float scale) {
    return std::round(scale * scaleSteps) / scaleSteps;
}

Vec2i textureSize(Vec2 pixels) {
    // Each side is limited on its own, so 5000 by 0.3 becomes 4096 by 1, and even the thinnest
    // thing has a pixel to draw.
    const Vec2 capped = glm::clamp(pixels, 1.0f, maxTextureSide);
    return {std::max(roundToInt(capped.x), 1), std::max(roundToInt(capped.y), 1)};
}

Rect leftShare(const Rect& rect, float share) {
    return {rect.min, {mix(rect.min.x, rect.max.x, share), rect.max.y}};
}

bool isPlainRectangle(const ShapeStyle& style) {
    return style.radius <= 0 && style.borderWidth <= 0 && style.fillTop == style.fillBottom;
}

Bitmap shapeBitmap(Vec2i size, const ShapeStyle& inPixels, float turn, int margin) {
    Bitmap shape = rasteriseShape(size, inPixels);
    const bool hollow = inPixels.fillTop.a == 0 && inPixels.fillBottom.a == 0;
    // The radius is at most half the shorter side, so this holds only for shapes that are square
    // to within a pixel. With radius 20, 40 by 40 passes (41 >= 40) and 40 by 60 does not.
    const bool circle = 2 * inPixels.radius + 1 >= std::max(size.x, size.y);
    if (turn < 1) cutToSector(shape, turn, hollow && circle ? inPixels.borderWidth : 0);
    if (margin == 0) return shape;

    // The margin has the colour of the left edge with no alpha, so that blending across the edge
    // fades it without mixing in another hue.
    Bitmap framed(size + 2 * margin, Pixel::from(shape.at(0, size.y / 2).color().withAlpha(0)));
    framed.paste(shape, Vec2i(margin));
    return framed;
}

/// The side of the smallest square that has the shape's corners, with plain pixels to stretch between them.
int frameSide(const ShapeStyle& inPixels) {
    // A radius of 10 with a thinner border gives 2 * 12 + 1 = 25. The side is odd, so there is a
    // single middle row and column.
    return 2 * static_cast<int>(std::max(inPixels.radius, inPixels.borderWidth) + 2) + 1;
}

/// The shares that a fill keeps, one of which is 1.
struct Cut {
    float width = 1;
    float turn = 1;

    explicit Cut(Fill fill) { (fill.method == FillMethod::Radial ? turn : width) = clamp01(fill.amount); }
    bool leavesNothing() const { return !(width > 0 && turn > 0); }
};
}  // namespace

// The clip is in pixels, so the rectangle is converted first. A turned one is judged by its
// bounds, so it may pass although only an empty corner of them is inside the clip.
bool Painter::shows(const Rect& rect, float alpha) const {
    return alpha > 0 && !rect.empty() && !toPixels_.bounds(rect).intersection(clip_).empty();
}

Pixel Painter::faded(Color color) const {
    return Pixel::from(color.withAlpha(color.a * alpha_));
}

void Painter::fillRect(const Rect& rect, Color color) {
    target_.fill(toPixels_, rect, faded(color));
}

void Painter::fillQuads(std::span<const Quad> quads, Color tint) {
    for (const Quad& quad : quads) fillRect(quad.rect, quad.color * tint);
}

void Painter::drawShape(const Rect& rect, const ShapeStyle& style, Color tint, Fill fill) {
    const Cut cut(fill);
    // A horizontal fill makes the shape itself narrower, so its right end is shaped too.
    // `drawSprite` instead hands the share to the target.
    const Rect shown = leftShare(rect, cut.width);
    if (cut.leavesNothing() || !shows(shown, tint.a)) return;
    if (isPlainRectangle(style) && cut.turn == 1) return fillRect(shown, style.fillTop * tint);

    // The tint is rasterised in, since the software renderer is slow to apply one.
    const Vec2 scale = toPixels_.scale();
    const float pixelsPerUnit = std::min(scale.x, scale.y);
    const Vec2i size = textureSize(shown.size() * scale);
    // The radius is limited by the whole shape, not by the part shown, so that it stays the same
    // while a bar fills up.
    const Vec2i wholeSize = textureSize(rect.size() * scale);
    const ShapeStyle inPixels{
        .radius = stepped(
            std::clamp(style.radius * pixelsPerUnit, 0.0f, std::min(wholeSize.x, wholeSize.y) / 2.0f)),
        .fillTop = style.fillTop * tint,
        .fillBottom = style.fillBottom * tint,
        .borderWidth = stepped(std::max(style.borderWidth * pixelsPerUnit, 0.0f)),
        .borderColor = style.borderColor * tint,
    };
    const int margin = isUpright(toPixels_) ? 0 : turnedMargin;
    const auto textureOf = [&](Vec2i pixels) -> const Texture& {
        const TextureKey key(TextureKey::Kind::Shape, pixels, inPixels, cut.turn, margin);
        return target_.textures().get(key, [&] { return shapeBitmap(pixels, inPixels, cut.turn, margin); });
    };

    // Only an upright, uncut shape of one colour can be drawn as a frame around a flat middle, and
    // only if the frame is smaller than the shape. The border is checked before `frameSide` is
    // called, since a huge one would not fit its int.
    const bool plainMiddle = margin == 0 && cut.turn == 1 && style.fillTop == style.fillBottom &&
                             inPixels.borderWidth < maxTextureSide &&
                             frameSide(inPixels) < std::min(size.x, size.y);
    // With radius 10, a shape of 200 by 200 (40000 pixels, above the 25600 needed) uses a texture
    // of just 25 by 25, and other sizes of it share that texture. One of 100 by 100 is drawn
    // whole.
    if (plainMiddle && size.x * size.y >= minFramePixels) {
        return target_.drawFrame(toPixels_, shown, textureOf(Vec2i(frameSide(inPixels))),
                                 faded(Color::white()), faded(inPixels.fillTop));
    }
    // The rectangle grows by the margin in node units, so the shape inside keeps its size: at
    // scale 4, the 2 pixels are 0.5 units on each side.
    const Vec2 around = Vec2(margin) / scale;
    target_.draw(toPixels_, {shown.min - around, shown.max + around}, textureOf(size), faded(Color::white()));
}

void Painter::drawSprite(const Rect& rect, const Sprite& sprite, Color tint, Fill fill, float borderScale) {
    const Cut cut(fill);
    if (sprite.empty() || cut.leavesNothing() || !shows(rect, tint.a)) return;

    const Vec2 scale = toPixels_.scale();
    const Vec2i size = textureSize(rect.size() * scale);
    const float borderPixels = sprite.isSliced() ? stepped(borderScale * std::min(scale.x, scale.y)) : 0;
    const TextureKey picture(TextureKey::Kind::Sprite, sprite.id(), sprite.borders(), cut.turn);
    const auto rasterise = [&] {
        Bitmap bitmap = sprite.rasterise(size, borderPixels);
        if (cut.turn < 1) cutToSector(bitmap, cut.turn);
        return bitmap;
    };
    // `borderPixels` is a multiple of 1/64, so this product is a whole number. The tint is not in
    // the key, because here it is applied when the texture is drawn.
    const Texture& texture =
        target_.textures().getSized(picture, size, roundToInt(borderPixels * scaleSteps), rasterise);
    target_.draw(toPixels_, rect, texture, faded(tint), cut.width);
}

void Painter::drawCells(const Rect& rect, const Bitmap& cells, Color tint) {
    if (cells.empty() || !shows(rect, tint.a)) return;
    const Rect bounds = toPixels_.bounds(rect);
    // Equality means that the clip cuts nothing off, so the whole grid can go out as one texture.
    if (bounds.intersection(clip_) == bounds) {
        return target_.drawEdgeToEdge(toPixels_, rect, target_.textures().stream(cells), faded(tint));
    }

    // The software renderer clips a stretched texture at whole cells, which would distort the rest.
    const Vec2 cellSize = rect.size() / Vec2(cells.size());
    for (int row = 0; row < cells.height(); ++row) {
        for (int column = 0; column < cells.width(); ++column) {
            const Vec2 cell{column, row};
            // Rows count from the bottom here and from the top in the bitmap: of 8 rows, row 0
            // reads bitmap row 7.
            const Color color = cells.at(column, cells.height() - 1 - row).color();
            fillRect({rect.min + cell * cellSize, rect.min + (cell + 1.0f) * cellSize}, color * tint);
        }
    }
}

void Painter::drawTextLine(Vec2 origin, const TextLine& line, float alpha) {
    const Rect ems = line.bounds();
    const Transform emsToPixels = toPixels_ * Transform::from(origin, Vec2(line.emSize));
    // The bounds are in ems, so a temporary painter with the em transform tests them.
    if (!Painter(target_, emsToPixels, clip_, alpha_).shows(ems, alpha)) return;

    const Vec2 scale = emsToPixels.scale();
    const float emPixels = stepped(std::min(
        {std::max(scale.x, scale.y), maxEmPixels, maxTextureSide / std::max(ems.size().x, ems.size().y)}));
    if (emPixels < 1) return;

    TextureKey key(TextureKey::Kind::Text, emPixels, line.effects);
    // Glyph colours are rasterised in and so belong to the key. `alpha` stays out of it and is
    // applied in the final call.
    for (const PlacedGlyph& placed : line.glyphs) key.add(placed.glyph->id, placed.x, placed.color);
    // Rounded outwards to whole pixels, so that no glyph edge is cut: -0.2 to 3.4 becomes -1 to 4.
    const Rect pixels{glm::floor(ems.min * emPixels), glm::ceil(ems.max * emPixels)};
    const Texture& texture =
        target_.textures().get(key, [&] { return rasteriseLine(line, emPixels, pixels); });

    // Unless it is really stretched, the texture goes on one to one.
    const auto stretch = [emPixels](float wanted) {
        // Dividing by the wanted scale cancels the transform's own. With `emPixels` 16, a scale of
        // 16.01 is within 1/64 and the texture keeps its size; a scale of 20 divides by 16 and
        // stretches it 1.25 times.
        return std::abs(wanted - emPixels) * scaleSteps <= 1 ? wanted : emPixels;
    };
    const Vec2 pixelsPerEm{stretch(scale.x), stretch(scale.y)};
    target_.draw(emsToPixels, {pixels.min / pixelsPerEm, pixels.max / pixelsPerEm}, texture,
                 faded(Color::white().withAlpha(alpha)));
}

}  // namespace pellora
