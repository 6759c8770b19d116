/*
 * Repeatable random numbers: each draw steps a 64-bit state and scrambles it, and the ranged forms
 * are built on that. The app holds two separate sources, which are seeded together.
 */
#include "engine/core/Random.h"

#include "engine/core/AppLocal.h"

namespace pellora {

namespace {
struct Sources {
    Random rules;
    Random decor;
};
}  // namespace

// SplitMix64.
std::uint64_t Random::next() {
    std::uint64_t z = state_ += 0x9E3779B97F4A7C15;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
    return z ^ (z >> 31);
}

int Random::range(int min, int max) {
    if (max <= min) return min;
    // Widened before subtracting, since the span from the lowest to the highest int overflows an
    // int.
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(next() % count));
}

float Random::range(float min, float max) {
    return min + (max - min) * value();
}

float Random::value() {
    constexpr float largest = 0xFFFFFF;
    // The top 24 bits fit a float exactly, and when all are set the result is exactly 1.
    return static_cast<float>(next() >> 40) / largest;
}

Random& rng() {
    return appLocal<Sources>().rules;
}

Random& decorRng() {
    return appLocal<Sources>().decor;
}

void seedRandom(std::uint64_t seed) {
    // Inverting the seed gives the second source a different start, so the two do not run in step.
    appLocal<Sources>() = {Random(seed), Random(~seed)};
}

}  // namespace pellora
