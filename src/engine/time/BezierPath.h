#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace pellora {

/// Chained cubic Bézier segments, measured so that they can be travelled at even speed.
class BezierPath {
public:
    /// Four points a segment: start, two controls, end. Throws for any other count.
    explicit BezierPath(const std::vector<Vec2>& points);

    /// The point `share` (0..1) of the length along.
    Vec2 at(float share) const;

private:
    std::vector<Vec2> samples_;
    std::vector<float> distances_;
};

}  // namespace pellora
