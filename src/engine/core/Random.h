#pragma once

#include <cstdint>

namespace pellora {

/// A seeded source of uniform numbers that gives the same ones on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) : state_(seed) {}

    std::uint64_t next();
    /// From `min` up to but not including `max`; `min` when the range is empty.
    int range(int min, int max);
    /// From `min` up to and including `max`.
    float range(float min, float max);
    /// From 0 up to and including 1.
    float value();

private:
    std::uint64_t state_;
};

/// The source that the rules draw from.
Random& rng();

/// A second source for sparks and other decoration, so that a change of looks never changes a seeded game.
Random& decorRng();

void seedRandom(std::uint64_t seed);

}  // namespace pellora
