// The game's screen, and the two spaces that are mapped onto it: the world and the canvas.
#pragma once

#include <algorithm>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace pellora {

/// Looks at the world. Screen points are pixels of the game's fixed screen, from the bottom left.
struct Camera {
    Vec2 screenSize{1080, 1920};
    /// The world point in the middle of the screen.
    Vec2 position{0, 0};
    /// World units from the middle of the screen to its top.
    float halfHeight = 4.95f;
    Color background = Color::black();

    /// Width over height.
    float aspect() const { return screenSize.x / screenSize.y; }
    Transform worldToScreen() const;
    Vec2 worldToScreen(Vec2 point) const { return worldToScreen().apply(point); }
    Vec2 screenToWorld(Vec2 point) const { return worldToScreen().inverse().apply(point); }
};

Camera& camera();

/// In pixels; fixed for the run.
inline Vec2 screenSize() {
    return camera().screenSize;
}

/// Makes its node cover the screen and the nodes under it widgets. A canvas is 1080 by 1920 units on a 9:16
/// screen. On other shapes it keeps that scale along the screen's shorter way and grows along the longer
/// one, so that a widget stays the same share of the screen's width on a taller phone: 1080 by 2400 at 9:20,
/// 1440 by 1920 at 3:4. The nodes above a canvas must not be moved or scaled.
class Canvas : public Component {
public:
    static constexpr Vec2 designSize{1080, 1920};

    /// Sort orders that canvases are usually given; the world is drawn at 0.
    static constexpr int behindWorld = -100;
    static constexpr int overWorld = 100;
    /// For what the device shows over the game: ads, the store's sheet, notices.
    static constexpr int system = 1000;

    explicit Canvas(int sortOrder = overWorld) : sortOrder_(sortOrder) {}

    static float pixelsPerUnit() {
        return std::min(screenSize().x / designSize.x, screenSize().y / designSize.y);
    }
    static float width() { return screenSize().x / pixelsPerUnit(); }
    static float height() { return screenSize().y / pixelsPerUnit(); }

private:
    void onCreate() override;

    int sortOrder_;
};

}  // namespace pellora
