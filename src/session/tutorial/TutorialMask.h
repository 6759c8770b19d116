#pragma once

#include <array>

#include "engine/gfx/Image.h"
#include "engine/scene/Node.h"

namespace pellora {

/// A spotlight: it dims the canvas but for a cut-out, which lets touches through once it has opened.
/// Its node covers a canvas.
class TutorialMask : public Component {
public:
    /// Around a widget, with a little room.
    void Set(const Node& target, bool isCircular);
    /// `worldPosition` is a screen point and `size` in canvas units.
    void Set(Vec2 worldPosition, Vec2 size, bool isCircular);
    void HideCutout() { closeCutout(0); }
    void HideCutoutOutward();
    /// Fades out and leaves the screen, until the next `Set`.
    void Hide();

private:
    void onCreate() override;
    void onLateUpdate() override;
    void closeCutout(float toScale);

    Node* cutout = nullptr;
    Node* circularFrame = nullptr;
    /// Clear, over the cut-out; it keeps touches out except while the cut-out is open.
    Image* cutoutTouchFilter = nullptr;
    /// Below, above, left and right of the cut-out.
    std::array<Node*, 4> shades_{};
};

}  // namespace pellora
