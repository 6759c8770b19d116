#include "engine/gfx/Shape.h"

#include "engine/gfx/Painter.h"
#include "engine/scene/Node.h"

namespace pellora {

void Shape::draw(Painter& painter) {
    painter.drawShape(node().rect(), *this, color, {fillMethod, fillAmount});
}

}  // namespace pellora
