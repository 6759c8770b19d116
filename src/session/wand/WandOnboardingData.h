#pragma once

#include "engine/core/Owner.h"

namespace pellora {

/// The record of `ScreenType::WandOnboardingScreen`.
struct WandOnboardingData {
    Action onPop;
};

}  // namespace pellora
