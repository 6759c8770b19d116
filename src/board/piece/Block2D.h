#pragma once

#include <cstdint>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "foundation/records/SandColor.h"

namespace pellora {

/// One grain of a tray piece.
struct Block2D {
    bool isActive = false;
    SandColor baseColor = SandColor::None;
    float darkeningFactor = 1;
    /// Its cell in the piece's matrix.
    int row = -1;
    int col = -1;
    /// Its centre and size in the piece's own space, and the colour in which it is drawn.
    Vec2 position{0, 0};
    Vec2 size{0, 0};
    Color color = Color::clear();

    void setSprite(float darkenFactor, SandColor sand);
    void setColor(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a);
    /// A little larger than asked, so that neighbours overlap and show no seam.
    void setScaleSize(float x, float y);
};

}  // namespace pellora
