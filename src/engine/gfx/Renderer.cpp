/*
 * Turns the scene tree into pixels. `draw` and `drawOnly` collect placed nodes and choose a view,
 * and `drawPlaced` paints them between the target's `beginFrame` and `endFrame`. The capture
 * functions do the same with a temporary renderer in memory and read the pixels back before it
 * goes.
 */
#include "engine/gfx/Renderer.h"

#include <glm/common.hpp>

#include "engine/core/Log.h"
#include "engine/gfx/Painter.h"
#include "engine/gfx/render/RenderTarget.h"
#include "engine/scene/Camera.h"

namespace pellora {

namespace {
/// `wanted`, or `natural` if none was given.
Vec2i captureSize(Vec2i wanted, Vec2 natural) {
    // One missing side discards the other too, so a size is given whole or not at all.
    if (wanted.x <= 0 || wanted.y <= 0) wanted = {roundToInt(natural.x), roundToInt(natural.y)};
    // The lower bound gives even a node without area a bitmap of one pixel.
    return glm::clamp(wanted, 1, Bitmap::maxSide);
}

Rect screenBounds(const Node& node) {
    return nodeToScreen(node).bounds(node.rect());
}
}  // namespace

Renderer::Renderer(Vec2i size) : target_(std::make_unique<RenderTarget>(size)) {}

Renderer::Renderer(SDL_Window& window) : target_(std::make_unique<RenderTarget>(window)) {}

Renderer::~Renderer() = default;

void Renderer::draw() {
    collectDrawOrder(placed_);
    drawPlaced({{0, 0}, screenSize()}, camera().background);
}

void Renderer::drawOnly(Node& root, Color background) {
    collectDrawOrder(root, placed_);
    drawPlaced(screenBounds(root), background);
}

void Renderer::drawPlaced(const Rect& view, Color background) {
    const Transform toPixels = letterbox(view, target_->size());
    target_->beginFrame(toPixels, view, Pixel::from(background));

    for (const PlacedNode& placed : placed_) {
        const Rect clip = toPixels.bounds(placed.clip);
        for (const auto& component : placed.node->components()) {
            auto* graphic = dynamic_cast<Graphic*>(component.get());
            if (!graphic || !graphic->live()) continue;
            // Repeating this for each graphic costs little, as the target ignores a clip that it
            // already has.
            target_->setClip(clip);
            Painter painter(*target_, toPixels * placed.toScreen, clip, placed.alpha);
            // An exception in one graphic costs only that graphic: the rest are still drawn and
            // `endFrame` is still reached.
            guarded([&] { graphic->draw(painter); });
        }
    }
    target_->endFrame();
}

Bitmap Renderer::readPixels() {
    return target_->readPixels();
}

void Renderer::present() {
    target_->present();
}

void Renderer::dropTextures() {
    target_->textures().clear();
}

Transform letterbox(const Rect& view, Vec2i outputSize) {
    // Without area there is no scale to find, and the next line would divide by zero.
    if (view.empty()) return {};
    const Vec2 room = Vec2(outputSize) / view.size();
    const float scale = std::min(room.x, room.y);
    // Whole pixels, so that the view's top left corner falls on a pixel edge.
    const Vec2 bars = glm::round((Vec2(outputSize) - view.size() * scale) / 2.0f);
    // Flips the y axis, as the view counts upwards. A view from (-50, -25) to (50, 25) in 300 x
    // 200 pixels gets scale 3 and bars (0, 25); its top left corner (-50, 25) lands on pixel (0,
    // 25).
    return Transform::from(bars + Vec2{-view.min.x, view.max.y} * scale, {scale, -scale});
}

Bitmap captureScreen(Vec2i size) {
    Renderer renderer(captureSize(size, screenSize()));
    renderer.draw();
    return renderer.readPixels();
}

Bitmap captureNode(Node& root, Vec2i size, Color background) {
    Renderer renderer(captureSize(size, screenBounds(root).size()));
    renderer.drawOnly(root, background);
    return renderer.readPixels();
}

}  // namespace pellora
