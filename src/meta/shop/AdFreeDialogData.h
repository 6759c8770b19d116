#pragma once

#include "engine/core/Owner.h"

namespace pellora {

/// What the ad-free offer is pushed with.
struct AdFreeDialogData {
    Action onPop;
};

}  // namespace pellora
