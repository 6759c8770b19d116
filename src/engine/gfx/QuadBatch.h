#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Graphic.h"

namespace pellora {

/// A plain rectangle in its node's own space.
struct Quad {
    Rect rect;
    Color color = Color::white();
};

/// Draws many quads at once, in order. Quads that share an edge meet without a seam at any resolution.
/// For a regular grid `CellGrid` is faster.
class QuadBatch : public Graphic {
public:
    std::vector<Quad> quads;

    void draw(Painter& painter) override;
};

}  // namespace pellora
