#pragma once

#include <algorithm>

#include "engine/core/Log.h"
#include "foundation/util/Saturating.h"

namespace pellora {

/// A balance on its way up, in at most seven steps.
class GemCount {
public:
    GemCount() = default;
    GemCount(int start, int added)
        : userCoins(start),
          finalCoins(saturatingAdd(start, added)),
          coinIncreament(added / maxIncreamnetLoop + (added % maxIncreamnetLoop > 0 ? 1 : 0)) {}

    /// Takes a step and returns the balance to show.
    int advance() {
        logInfo("ZT: diamond: updateCoins: userCoins: {}, coinIncreament: {}, finalCoins: {}", userCoins,
                coinIncreament, finalCoins);
        userCoins = std::min(saturatingAdd(userCoins, coinIncreament), finalCoins);
        logInfo("ZT: diamond: updateCoins: {}", userCoins == finalCoins ? 1 : 2);
        return userCoins;
    }

private:
    static constexpr int maxIncreamnetLoop = 7;

    int userCoins = 0;
    int finalCoins = 0;
    int coinIncreament = 0;
};

}  // namespace pellora
