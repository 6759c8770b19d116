/*
 * Draws the node's rectangle as a sprite, or as a plain shape without one, with the same fill.
 */
#include "engine/gfx/Image.h"

#include "engine/gfx/Painter.h"
#include "engine/scene/Node.h"

namespace pellora {

void Image::draw(Painter& painter) {
    const Fill fill{fillMethod, fillAmount};
    Rect rect = node().rect();
    if (sprite.empty()) return painter.drawShape(rect, {}, color, fill);

    if (keepAspect) {
        // A 50 by 50 sprite in a 200 by 100 node has room for 4 by 2, and the smaller factor gives
        // 100 by 100.
        const Vec2 room = rect.size() / sprite.size();
        rect = Rect::centred({0, 0}, sprite.size() * std::min(room.x, room.y));
    }
    painter.drawSprite(rect, sprite, color, fill, borderScale);
}

}  // namespace pellora
