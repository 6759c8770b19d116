#pragma once

#include "engine/core/Owner.h"

namespace pellora {

class Node;

/// Slides screens in from the right and out again.
class TransitionManager {
public:
    /// Seconds.
    static constexpr float enteryTime = 1;
    static constexpr float exitTime = 0.25f;
    static constexpr float overShoot = 0.1f;
    static constexpr float period = 0.5f;

    static void pushIn(Node& screen, Lifetime owner, Action onComplete, bool skipAnimation,
                       bool skipNotchCalculation);
    /// The pointer passes through the screen from now until its next `pushIn`.
    static void popOut(Node& screen);
    static void setPosForDevice(float yPosOnScreen, float xPosOffScreen);
};

}  // namespace pellora
