// Sums of counters that came from stored or remote data, and so may be anything.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace pellora {

/// Stops at the ends of int's range.
constexpr int saturatingAdd(int a, std::int64_t b) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(a + b, Limits::min(), Limits::max()));
}

}  // namespace pellora
