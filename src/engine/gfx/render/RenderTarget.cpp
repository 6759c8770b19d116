/*
 * Draws rectangles and textures with SDL, into a window or a surface in memory. A frame runs from
 * `beginFrame` through any number of `setClip` and drawing calls to `endFrame`. Upright shapes are
 * snapped to whole pixels, by their edges where neighbours must meet and by their size where a
 * picture must not change as it moves. `clip_` mirrors the clip that SDL holds, and the drawing
 * methods use it to skip or shorten work, so both must change together.
 */
#include "engine/gfx/render/RenderTarget.h"

#include <array>
#include <numbers>

namespace pellora {

namespace {
constexpr std::string_view cannotDraw = "Cannot set up drawing";
/// Unused textures may take this many times the output's own memory, up to a limit.
constexpr std::size_t spareScreens = 5;
constexpr std::size_t maxSpareBytes = 24 << 20;
/// The software renderer takes a third of a frame to turn a larger picture smoothly, so there such a
/// texture does without smoothing.
constexpr int maxSmoothTurnPixels = 256 * 256;

/// The nearest pixel edge, kept where sums of two cannot overflow. The threshold is off the half, where
/// layouts often put an edge that rounding errors would then send both ways.
int snap(float coordinate) {
    // Keeps the cast to int within range. The comparison is also false for a coordinate that is
    // not a number, which then becomes -1000000.
    constexpr float far = 1e6f;
    constexpr float threshold = 0.47f;
    // With the threshold, 10.5 goes to 10 and 10.6 to 11.
    return static_cast<int>(std::floor(coordinate > -far ? std::min(coordinate + threshold, far) : -far));
}

// Takes the corners in either order, since a map that flips y swaps them. Each edge is snapped by
// itself: pieces from 0 to 10.3 and from 10.3 to 20.6 become 0 to 10 and 10 to 21, with neither
// gap nor overlap.
SDL_Rect snapEdges(Vec2 corner, Vec2 opposite) {
    const int left = snap(std::min(corner.x, opposite.x));
    const int top = snap(std::min(corner.y, opposite.y));
    return {left, top, snap(std::max(corner.x, opposite.x)) - left,
            snap(std::max(corner.y, opposite.y)) - top};
}

/// Of the same size wherever the rectangle is moved.
SDL_Rect snapSize(const Transform& toPixels, const Rect& rect) {
    const Vec2 size = rect.size() * toPixels.scale();
    // The corner of the rectangle as it would lie unturned around its centre. `copy` turns it
    // about that same centre.
    const Vec2 corner = toPixels.apply(rect.centre()) - size / 2.0f;
    return {snap(corner.x), snap(corner.y), roundToInt(size.x), roundToInt(size.y)};
}

/// One of the three parts of a frame along one axis.
struct Slice {
    // The `from` pair counts texture pixels, the `to` pair output pixels.
    int from = 0;
    int fromLength = 0;
    int to = 0;
    int toLength = 0;
};

// The ends keep their size and one texture pixel is stretched between them. A texture side of 21
// drawn at 100 over a length of 50 gives ends of 10 at 100 and 140, and a middle of 30 at 110. At
// a length of 20 the middle is empty and `drawFrame` skips it.
std::array<Slice, 3> slicesOf(int textureSide, int start, int length) {
    const int end = textureSide / 2;
    return {{{0, end, start, end},
             {end, 1, start + end, length - 2 * end},
             {textureSide - end, end, start + length - end, end}}};
}

SdlPtr<SDL_Renderer> rendererFor(SDL_Window& window) {
    // A missing GPU is no error: it throws only if the software renderer fails as well.
    SDL_Renderer* renderer = SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED);
    return ownOrThrow(renderer ? renderer : SDL_CreateRenderer(&window, -1, SDL_RENDERER_SOFTWARE),
                      cannotDraw);
}
}  // namespace

// The renderer draws into the surface, so `memory_` has to be declared before `renderer_`: that
// order makes it first and destroys it last.
RenderTarget::RenderTarget(Vec2i size)
    : memory_(ownOrThrow(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGB888),
                         cannotDraw)),
      renderer_(ownOrThrow(SDL_CreateSoftwareRenderer(memory_.get()), cannotDraw)) {}

RenderTarget::RenderTarget(SDL_Window& window) : renderer_(rendererFor(window)) {}

Vec2i RenderTarget::size() const {
    Vec2i size{0, 0};
    SDL_GetRendererOutputSize(renderer_.get(), &size.x, &size.y);
    return size;
}

bool RenderTarget::isSoftware() const {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer_.get(), &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void RenderTarget::beginFrame(const Transform& toPixels, const Rect& view, Pixel background) {
    const Vec2i pixels = size();
    // Stands for the whole output, matching the null clip given to SDL below, so that the bars can
    // be painted outside the view.
    clip_ = {0, 0, pixels.x, pixels.y};
    SDL_RenderSetClipRect(renderer_.get(), nullptr);
    SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_NONE);
    const SDL_Rect shown = snapEdges(toPixels.apply(view.min), toPixels.apply(view.max));
    SDL_Rect inside;
    // The software renderer spends much of a frame filling: each pixel is painted only once here.
    if (background.a != SDL_ALPHA_OPAQUE || !SDL_IntersectRect(&shown, &clip_, &inside)) {
        fillUpright(clip_, Pixel{0, 0, 0, SDL_ALPHA_OPAQUE});
        setClip(toPixels.bounds(view));
        return fill(toPixels, view, background);
    }
    // Above, below, left and right. With the view at rows 25 to 175 of a 300 x 200 output, the
    // first two are 25 high and the side bars are empty.
    const std::array bars{SDL_Rect{0, 0, pixels.x, inside.y},
                          SDL_Rect{0, inside.y + inside.h, pixels.x, pixels.y - inside.y - inside.h},
                          SDL_Rect{0, inside.y, inside.x, inside.h},
                          SDL_Rect{inside.x + inside.w, inside.y, pixels.x - inside.x - inside.w, inside.h}};
    for (const SDL_Rect& bar : bars) {
        if (!SDL_RectEmpty(&bar)) fillUpright(bar, Pixel{0, 0, 0, SDL_ALPHA_OPAQUE});
    }
    fillUpright(inside, background);
    // Comes last, as the bars lie outside this clip.
    setClip(toPixels.bounds(view));
}

void RenderTarget::endFrame() {
    // Carries out what SDL has queued before the cache may let go of textures.
    SDL_RenderFlush(renderer_.get());
    const Vec2i pixels = size();
    // At 800 x 600 this is about 9.6 million bytes; at 1920 x 1080 five screens would be 41
    // million, so the limit holds. Starting with a `std::size_t` keeps the whole product out of
    // int.
    textures_.endFrame(std::min(spareScreens * sizeof(Pixel) * pixels.x * pixels.y, maxSpareBytes));
}

void RenderTarget::setClip(const Rect& clip) {
    // Snapped like the edges of a fill, so that a clip and a rectangle with the same edge end on
    // the same pixel.
    const SDL_Rect snapped = snapEdges(clip.min, clip.max);
    if (SDL_RectEquals(&snapped, &clip_)) return;
    clip_ = snapped;
    SDL_RenderSetClipRect(renderer_.get(), &clip_);
}

void RenderTarget::fill(const Transform& toPixels, const Rect& rect, Pixel color) {
    if (color.a == 0 || rect.empty() || SDL_RectEmpty(&clip_)) return;
    // Opaque colours overwrite, which gives the same result as blending without reading the old
    // pixels.
    SDL_SetRenderDrawBlendMode(renderer_.get(),
                               color.a == SDL_ALPHA_OPAQUE ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    if (!isUpright(toPixels)) return fillTurned(toPixels, rect, color);

    const SDL_Rect whole = snapEdges(toPixels.apply(rect.min), toPixels.apply(rect.max));
    // Cut to the clip beforehand, so SDL is not handed the part of a huge rectangle that cannot be
    // seen.
    if (SDL_Rect shown; SDL_IntersectRect(&whole, &clip_, &shown)) fillUpright(shown, color);
}

// Uses the blend mode that is already set, so callers must choose it first.
void RenderTarget::fillUpright(const SDL_Rect& area, Pixel color) {
    SDL_SetRenderDrawColor(renderer_.get(), color.r, color.g, color.b, color.a);
    SDL_RenderFillRect(renderer_.get(), &area);
}

// Two triangles that share a diagonal. The corners are not snapped, since turned edges do not
// follow the pixel grid.
void RenderTarget::fillTurned(const Transform& toPixels, const Rect& rect, Pixel color) {
    const auto corner = [&](float x, float y) {
        const Vec2 point = toPixels.apply({x, y});
        return SDL_Vertex{{point.x, point.y}, {color.r, color.g, color.b, color.a}, {}};
    };
    const std::array corners{corner(rect.min.x, rect.min.y), corner(rect.max.x, rect.min.y),
                             corner(rect.max.x, rect.max.y), corner(rect.min.x, rect.max.y)};
    constexpr std::array triangles{0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_.get(), nullptr, corners.data(), corners.size(), triangles.data(),
                       triangles.size());
}

void RenderTarget::draw(const Transform& toPixels, const Rect& rect, const Texture& texture, Pixel tint,
                        float shownShare) {
    // Picture and rectangle are cut by the same share, so the picture is cropped, not squeezed: at
    // 0.25, a texture 200 wide gives its first 50 columns to the left quarter.
    const SDL_Rect from{0, 0, snap(texture.size.x * shownShare), texture.size.y};
    const Rect shown{rect.min, {mix(rect.min.x, rect.max.x, shownShare), rect.max.y}};
    copy(toPixels, texture, from, snapSize(toPixels, shown), tint);
}

// Draws the rim from the texture in up to eight pieces and fills the middle with a plain colour.
// Only place and size are taken from `toPixels`, and the pieces are never turned, so it suits
// upright maps.
void RenderTarget::drawFrame(const Transform& toPixels, const Rect& rect, const Texture& texture, Pixel tint,
                             Pixel centre) {
    const SDL_Rect whole = snapSize(toPixels, rect);
    const auto columns = slicesOf(texture.size.x, whole.x, whole.w);
    const auto rows = slicesOf(texture.size.y, whole.y, whole.h);
    // The pieces are already in output pixels. The flipped y axis only tells `copy` that the
    // picture is not mirrored.
    const Transform unturned = Transform::from({0, 0}, {1, -1});
    for (const Slice& row : rows) {
        for (const Slice& column : columns) {
            SDL_Rect to{column.to, row.to, column.toLength, row.toLength};
            // Compares addresses, because the middle slice is known by its place in the array and
            // not by its values.
            const bool stretchesAcross = &column == &columns[1];
            const bool stretchesDown = &row == &rows[1];
            // What is stretched is all alike, so the clip can shorten it, and nothing is drawn unseen.
            SDL_Rect shown;
            if (!SDL_IntersectRect(&to, &clip_, &shown)) continue;
            // Corners are left whole and cut by SDL's own clip: shortening them here would squeeze
            // their full source into less room.
            if (stretchesAcross) to = {shown.x, to.y, shown.w, to.h};
            if (stretchesDown) to = {to.x, shown.y, to.w, shown.h};

            if (stretchesAcross && stretchesDown) {
                // The default transform leaves the corners as they are, being output pixels
                // already.
                fill({}, {{to.x, to.y}, {to.x + to.w, to.y + to.h}}, centre);
            } else {
                copy(unturned, texture, {column.from, row.from, column.fromLength, row.fromLength}, to, tint);
            }
        }
    }
}

void RenderTarget::drawEdgeToEdge(const Transform& toPixels, const Rect& rect, const Texture& texture,
                                  Pixel tint) {
    // Snapped edges exist only for upright rectangles, so a turned one is drawn like any other
    // picture.
    if (!isUpright(toPixels)) return draw(toPixels, rect, texture, tint);
    const SDL_Rect to = snapEdges(toPixels.apply(rect.min), toPixels.apply(rect.max));
    copy(toPixels, texture, {0, 0, texture.size.x, texture.size.y}, to, tint);
}

void RenderTarget::copy(const Transform& toPixels, const Texture& texture, const SDL_Rect& from,
                        const SDL_Rect& to, Pixel tint) {
    // The software renderer sets aside memory for the whole of a stretched picture, seen or not.
    if (std::max(to.w, to.h) > Bitmap::maxSide) return;
    if (SDL_RectEmpty(&from) || SDL_RectEmpty(&to) || SDL_RectEmpty(&clip_)) return;

    SDL_Texture* handle = texture.handle.get();
    const bool covers = texture.opaque && tint.a == SDL_ALPHA_OPAQUE && isUpright(toPixels);
    // Blend mode and tint belong to the texture, which other calls may have drawn with different
    // values, so they are set before each copy.
    SDL_SetTextureBlendMode(handle, covers ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(handle, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(handle, tint.a);

    // Pixels count downwards, so a map that does not turn the y axis over mirrors the picture.
    const bool mirrored = toPixels.xAxis.x * toPixels.yAxis.y > toPixels.xAxis.y * toPixels.yAxis.x;
    // In pixels that count downwards a positive angle turns clockwise, which is also how SDL takes
    // it.
    const float degrees = std::atan2(toPixels.xAxis.y, toPixels.xAxis.x) * 180 / std::numbers::pi_v<float>;
    if (degrees == 0 && !mirrored) {
        SDL_RenderCopy(renderer_.get(), handle, &from, &to);
    } else {
        if (to.w * to.h > maxSmoothTurnPixels && isSoftware()) {
            SDL_SetTextureScaleMode(handle, SDL_ScaleModeNearest);
        }
        // The null centre makes SDL turn the picture about the middle of `to`.
        SDL_RenderCopyEx(renderer_.get(), handle, &from, &to, degrees, nullptr,
                         mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
    }
}

Bitmap RenderTarget::readPixels() {
    Bitmap bitmap(size());
    const int pitch = bitmap.width() * static_cast<int>(sizeof(Pixel));
    // The pitch is the length of a row in bytes, and the rows follow each other without padding.
    if (SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.pixels().data(),
                             pitch) != 0) {
        throwSdlError("Cannot read the screen");
    }
    return bitmap;
}

void RenderTarget::present() {
    SDL_RenderPresent(renderer_.get());
}

}  // namespace pellora
