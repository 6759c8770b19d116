#pragma once

#include <span>

#include "engine/gfx/Fill.h"
#include "engine/gfx/QuadBatch.h"
#include "engine/gfx/Shape.h"
#include "engine/gfx/Sprite.h"

namespace pellora {

class RenderTarget;
struct TextLine;

/// What a `Graphic` draws with. Rectangles are in the node's own space; upright ones snap to whole pixels.
class Painter {
public:
    /// `toPixels` leads to the target's pixels, which count from its top left, as `clip` does.
    Painter(RenderTarget& target, const Transform& toPixels, const Rect& clip, float alpha)
        : target_(target), toPixels_(toPixels), clip_(clip), alpha_(alpha) {}

    /// A painter for a space that lies within this one.
    Painter within(const Transform& inner) const { return {target_, toPixels_ * inner, clip_, alpha_}; }
    /// Of the node and all that hold it.
    float alpha() const { return alpha_; }
    /// Holds every point that is not masked or off the screen.
    Rect visibleRect() const { return toPixels_.inverse().bounds(clip_); }

    void fillRect(const Rect& rect, Color color);
    void fillQuads(std::span<const Quad> quads, Color tint = Color::white());
    void drawShape(const Rect& rect, const ShapeStyle& style, Color tint = Color::white(), Fill fill = {});
    /// `borderScale` is node units per unit of a sliced sprite's borders.
    void drawSprite(const Rect& rect, const Sprite& sprite, Color tint = Color::white(), Fill fill = {},
                    float borderScale = 1);
    /// Each pixel of `cells` becomes a crisp rectangle. For small bitmaps that change from frame to frame.
    void drawCells(const Rect& rect, const Bitmap& cells, Color tint = Color::white());
    /// `origin` is the left end of the baseline.
    void drawTextLine(Vec2 origin, const TextLine& line, float alpha);

private:
    /// Whether anything of it would be seen.
    bool shows(const Rect& rect, float alpha) const;
    Pixel faded(Color color) const;

    RenderTarget& target_;
    Transform toPixels_;
    Rect clip_;
    float alpha_;
};

}  // namespace pellora
