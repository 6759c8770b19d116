// The few drawing operations that everything comes down to, on an SDL renderer.
#pragma once

#include "engine/gfx/render/TextureCache.h"

namespace pellora {

/// Whether the map keeps the edges of rectangles level and plumb.
inline bool isUpright(const Transform& map) {
    return map.xAxis.y == 0 && map.yAxis.x == 0;
}

/// Its pixels count from the top left.
class RenderTarget {
public:
    explicit RenderTarget(Vec2i size);
    explicit RenderTarget(SDL_Window& window);

    Vec2i size() const;
    TextureCache& textures() { return textures_; }

    /// Paints the rectangle `view` of the screen's world in `background`, and the bars beside it black.
    void beginFrame(const Transform& toPixels, const Rect& view, Pixel background);
    void endFrame();
    void setClip(const Rect& clip);

    void fill(const Transform& toPixels, const Rect& rect, Pixel color);
    /// An upright rectangle keeps the same size in pixels wherever it is moved, so a texture of that size
    /// is copied one to one. Only the left `shownShare` of both is drawn.
    void draw(const Transform& toPixels, const Rect& rect, const Texture& texture, Pixel tint,
              float shownShare = 1);
    /// The same, with each edge snapped to a pixel as `fill` does it.
    void drawEdgeToEdge(const Transform& toPixels, const Rect& rect, const Texture& texture, Pixel tint);
    /// Covers the pixels that `draw` would. The texture's corners go one to one into the corners and its
    /// middle row and column are stretched along the sides; inside that is `centre`. The map must be upright,
    /// and the texture symmetric and no larger than the rectangle.
    void drawFrame(const Transform& toPixels, const Rect& rect, const Texture& texture, Pixel tint,
                   Pixel centre);

    Bitmap readPixels();
    void present();

private:
    bool isSoftware() const;
    void fillUpright(const SDL_Rect& area, Pixel color);
    void fillTurned(const Transform& toPixels, const Rect& rect, Pixel color);
    void copy(const Transform& toPixels, const Texture& texture, const SDL_Rect& from, const SDL_Rect& to,
              Pixel tint);

    /// Null when drawing to a window.
    SdlPtr<SDL_Surface> memory_;
    SdlPtr<SDL_Renderer> renderer_;
    TextureCache textures_{*renderer_};
    SDL_Rect clip_{};
};

}  // namespace pellora
