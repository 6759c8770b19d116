/*
 * Fits a node to its text along one axis: in height mode the text wraps at the present width and
 * sets the height, otherwise it stays unwrapped and sets the width.
 */
#include "engine/gfx/Text.h"
#include "engine/ui/Layout.h"

namespace pellora {

void FitText::arrange() {
    auto* text = node().get<Text>();
    if (!text) return;
    const Vec2 size = node().size();
    text->wrap = mode_ == Mode::Height;
    if (text->wrap) {
        node().sized(size.x, text->preferredSize(size.x).y);
    } else {
        node().sized(text->preferredSize().x, size.y);
    }
}

}  // namespace pellora
