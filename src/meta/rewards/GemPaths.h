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

/// Points of y = x², from the right arm over to the left, and from the left over to the right.
struct ParabolaPoints {
    std::vector<Vec2> pointsPositive;
    std::vector<Vec2> pointsNegative;
};
/// The points lie 1 / `div` apart in x, from just beyond `origin`.x / `div`. An odd count leaves one at zero.
ParabolaPoints setPoints(Vec2 origin, int totalPoints, float div);

}  // namespace pellora
