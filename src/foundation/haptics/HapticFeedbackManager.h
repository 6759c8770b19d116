#pragma once

#include "engine/scene/Component.h"

namespace pellora {

/// Turns the game's haptic moments into vibration patterns.
class HapticFeedbackManager : public Component {
public:
    enum class HapticPlacement {
        ButtonClick,
        PickBlock,
        SandTouch,
        Match,
        ComboMatch,
        LevelUp,
        MagicWandUse,
        Diamond
    };
};

using HapticPlacement = HapticFeedbackManager::HapticPlacement;

}  // namespace pellora
