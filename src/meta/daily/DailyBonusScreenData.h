#pragma once

#include "engine/core/Owner.h"

namespace pellora {

/// What the daily bonus is pushed with.
struct DailyBonusScreenData {
    Action onPop;
    /// It is there at once instead of popping up.
    bool isAnimOff = false;
};

}  // namespace pellora
