/*
 * Flattens each cubic segment into 33 points and keeps the distance travelled up to each. `at`
 * turns a share of the total into a distance, finds the two points around it and mixes them. The
 * two vectors run in parallel.
 */
#include "engine/time/BezierPath.h"

#include <stdexcept>

namespace pellora {

BezierPath::BezierPath(const std::vector<Vec2>& points) {
    if (points.empty() || points.size() % 4 != 0) {
        throw std::invalid_argument("A Bézier path needs four points a segment");
    }
    constexpr int steps = 32;
    for (size_t first = 0; first < points.size(); first += 4) {
        const Vec2* p = &points[first];
        for (int step = 0; step <= steps; ++step) {
            const float t = static_cast<float>(step) / steps;
            const float u = 1 - t;
            const Vec2 point =
                u * u * u * p[0] + 3 * u * u * t * p[1] + 3 * u * t * t * p[2] + t * t * t * p[3];
            distances_.push_back(samples_.empty() ? 0 : distances_.back() + length(point - samples_.back()));
            samples_.push_back(point);
        }
    }
}

Vec2 BezierPath::at(float share) const {
    const float distance = clamp01(share) * distances_.back();
    // The first sample strictly beyond the distance, so the divisor below is above 0 even where
    // points repeat. With distances 0, 10, 30 a share of 0.5 gives 15: `next` is 2 and the mix
    // 0.25.
    const auto next = static_cast<size_t>(std::upper_bound(distances_.begin(), distances_.end(), distance) -
                                          distances_.begin());
    if (next >= samples_.size()) return samples_.back();
    const float begin = distances_[next - 1];
    return mix(samples_[next - 1], samples_[next], (distance - begin) / (distances_[next] - begin));
}

}  // namespace pellora
