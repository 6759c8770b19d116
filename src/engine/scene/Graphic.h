#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace pellora {

class Painter;

/// A component that draws in its node's rectangle, in the world or on a canvas.
class Graphic : public Component {
public:
    /// Multiplies what it draws.
    Color color = Color::white();
    /// On: its rectangle shields what lies behind it from the pointer, as a dialog's backdrop does.
    bool blocksPointer = false;

    /// The painter is set to the node's own space, its alpha and its mask.
    virtual void draw(Painter& painter) = 0;
};

}  // namespace pellora
