// A curve for things that swing.
#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace pellora {

/// Points of y = x², from the right arm over to the left, and from the left over to the right.
struct ParabolaPoints {
    std::vector<Vec2> pointsPositive;
    std::vector<Vec2> pointsNegative;
};
/// The points lie 1 / `div` apart in x, from just beyond `origin`.x / `div`. An odd count leaves one at zero.
ParabolaPoints setPoints(Vec2 origin, int totalPoints, float div);

}  // namespace pellora
