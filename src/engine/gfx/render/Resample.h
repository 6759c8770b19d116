// The filter by which pictures and letters change size.
#pragma once

#include <algorithm>
#include <cmath>

namespace pellora {

/// Calls `add(index, weight)` for the source pixels under a target pixel that is `width` source pixels wide
/// and centred on `centre`: an average when shrinking, a linear blend when growing. The weights sum to 1;
/// indices may lie outside the source.
template <class Add>
void forEachTap(float centre, float width, Add add) {
    const float reach = std::max(width, 1.0f);
    const float from = centre - reach / 2;
    const float to = from + reach;
    for (float edge = std::floor(from); edge < to; edge += 1) {
        add(static_cast<int>(edge), (std::min(edge + 1, to) - std::max(edge, from)) / reach);
    }
}

}  // namespace pellora
