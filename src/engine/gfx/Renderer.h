// Draws the scene tree, to a window or to memory.
#pragma once

#include <memory>
#include <vector>

#include "engine/gfx/Bitmap.h"
#include "engine/scene/DrawOrder.h"

struct SDL_Window;

namespace pellora {

class RenderTarget;

/// Draws the game's screen as large as it fits into its output, with bars beside it. It keeps what it has
/// rasterised from one frame to the next, and must not outlive the engine.
class Renderer {
public:
    /// Into memory, with the software renderer. Needs no display.
    explicit Renderer(Vec2i size);
    /// With the GPU if there is one.
    explicit Renderer(SDL_Window& window);
    ~Renderer();

    void draw();
    /// Only `root` and what is under it, with the node's rectangle in place of the screen.
    void drawOnly(Node& root, Color background);
    /// What was drawn; call it before `present`.
    Bitmap readPixels();
    void present();

    /// Forgets what it has rasterised, for when the GPU has lost it.
    void dropTextures();

private:
    void drawPlaced(const Rect& view, Color background);

    std::unique_ptr<RenderTarget> target_;
    std::vector<PlacedNode> placed_;
};

/// Takes `view` to the largest rectangle of its shape that fits an output of that size, centred. Output
/// pixels count from the top left.
Transform letterbox(const Rect& view, Vec2i outputSize);

/// The screen as it is now, at its own size unless another is given. Needs no window.
Bitmap captureScreen(Vec2i size = {0, 0});
/// The node's rectangle with only the node and what is under it, on an opaque background; at its size on
/// the screen unless another is given. The node must be active, but may lie off the screen or be covered.
Bitmap captureNode(Node& root, Vec2i size = {0, 0}, Color background = Color::black());

}  // namespace pellora
