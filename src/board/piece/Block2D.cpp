/*
 * Sets the look of one grain: its colour, from the palette or from bytes, and its drawn size.
 */
#include "board/piece/Block2D.h"

#include "board/ports/BoardSessionPort.h"

namespace pellora {

namespace {
constexpr float overlap = 1.005f;
constexpr float fullByte = 255;
}  // namespace

void Block2D::setSprite(float darkenFactor, SandColor sand) {
    darkeningFactor = darkenFactor;
    baseColor = sand;
    // Resolved here and stored, so a changed palette shows only after another call.
    color = boardSession().GetVisualColor(sand, darkenFactor);
}

void Block2D::setColor(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    const auto channel = [](std::uint8_t byte) { return static_cast<float>(byte) / fullByte; };
    color = {channel(r), channel(g), channel(b), channel(a)};
}

void Block2D::setScaleSize(float x, float y) {
    size = Vec2(x, y) * overlap;
}

}  // namespace pellora
