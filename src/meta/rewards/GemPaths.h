// Curves for gems to fly along.
#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace pellora {

/// Four Bézier points that leave `from` sideways before they head for `to`. Gem `index` of `count` gets a
/// direction of its own; `spread` is how far out the curve pulls.
std::vector<Vec2> fanPath(Vec2 from, Vec2 to, int index, int count, float spread);

/// Four Bézier points whose middle two are scaled about the origin, and mirrored unless `positive`.
std::vector<Vec2> getBezierPath(Vec2 sourcePos, Vec2 destPos, bool positive);

}  // namespace pellora
