#include "engine/gfx/Shape.h"

#include "engine/gfx/Painter.h"
#include "engine/scene/Node.h"

namespace pellora {

void Shape::draw(Painter& painter) {
    const Rect rect = node().rect();
    float share = fillAmount;
    if (fillMethod == FillMethod::Horizontal && share > 0 && rect.size().x > 0) {
        // Any shorter, and a bar's two rounded ends would pinch it into a sliver.
        const float bothEnds = std::min({2 * radius, rect.size().x, rect.size().y});
        share = std::max(share, bothEnds / rect.size().x);
    }
    painter.drawShape(rect, *this, color, {fillMethod, share});
}

}  // namespace pellora
