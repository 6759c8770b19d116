/*
 * Samples a parabola into two lists that run in opposite directions.
 */
#include "session/effects/Parabola.h"

#include <algorithm>

namespace pellora {

ParabolaPoints setPoints(Vec2 origin, int totalPoints, float div) {
    const std::vector<Vec2> zeros(std::max(totalPoints, 0), Vec2(0));
    ParabolaPoints points{zeros, zeros};
    const int half = totalPoints / 2;
    // Works outwards from the middle: with 16 points and `div` 3, step 0 puts x = ±1/3 at indexes
    // 7 and 8, step 7 ±8/3 at both ends.
    for (int step = 0; step < half; ++step) {
        const float x = (origin.x + static_cast<float>(step + 1)) / div;
        const int inward = half - 1 - step;
        points.pointsPositive[inward] = points.pointsNegative[half + step] = {x, x * x};
        points.pointsPositive[totalPoints - 1 - inward] = points.pointsNegative[inward] = {-x, x * x};
    }
    return points;
}

}  // namespace pellora
