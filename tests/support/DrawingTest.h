// The base of tests that look at pixels.
#pragma once

#include <ostream>

#include "engine/gfx/Renderer.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scenes.h"
#include "support/EngineTest.h"

namespace pellora {

inline void PrintTo(Pixel pixel, std::ostream* out) {
    *out << fmt::format("#{:02X}{:02X}{:02X}{:02X}", pixel.r, pixel.g, pixel.b, pixel.a);
}

/// Allows for the rounding of blending and of JPEG.
inline testing::AssertionResult looksLike(Pixel pixel, Color wanted, int tolerance = 4) {
    const Pixel want = Pixel::from(wanted);
    const int error =
        std::max({std::abs(pixel.r - want.r), std::abs(pixel.g - want.g), std::abs(pixel.b - want.b)});
    return testing::AssertionResult(error <= tolerance) << testing::PrintToString(pixel);
}

/// Draws a square stage on black, one pixel to the canvas unit.
class DrawingTest : public EngineTest {
protected:
    static constexpr int side = 400;
    static constexpr Color red = Color::hex(0xFF0000);
    static constexpr Color green = Color::hex(0x00FF00);
    static constexpr Color blue = Color::hex(0x0000FF);
    static constexpr Color black = Color::black();
    static constexpr Color white = Color::white();

    Node& box(float width, float height) { return stage.addChild("box").sized(width, height); }
    void shoot() { shot = captureNode(stage); }
    /// From the middle of the stage, y up.
    Pixel at(int x, int y) const { return shot.at(side / 2 + x, side / 2 - 1 - y); }

    Node& canvas = scenes().createPersistent("canvas").add<Canvas>().node();
    Node& stage = canvas.addChild("stage").sized(side, side);
    Bitmap shot;
};

}  // namespace pellora
