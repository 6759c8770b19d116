/*
 * Works out the four control points of the curves that gems fly along, as plain arithmetic on the
 * two ends.
 */
#include "meta/rewards/GemPaths.h"

#include <numbers>

namespace pellora {

std::vector<Vec2> fanPath(Vec2 from, Vec2 to, int index, int count, float spread) {
    const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(index) / static_cast<float>(count);
    // Of six gems, index 0 is pulled straight along positive y and index 3 along negative y, 60
    // degrees apart per index.
    const Vec2 out = from + spread * Vec2(std::sin(angle), std::cos(angle));
    return {from, out, mix(out, to, 0.4f), to};
}

std::vector<Vec2> getBezierPath(Vec2 sourcePos, Vec2 destPos, bool positive) {
    constexpr float multiplier = 1;
    constexpr float multiplier1 = 0.5f;
    const Vec2 side{positive ? 1 : -1, 1};
    return {sourcePos, sourcePos * multiplier * side, Vec2(destPos.x, sourcePos.y) * multiplier1 * side,
            destPos};
}

}  // namespace pellora
