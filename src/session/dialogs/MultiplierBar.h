#pragma once

#include <array>

#include "engine/scene/Component.h"

namespace pellora {

/// A row of multipliers, and a needle that swings under them until it is stopped.
class MultiplierBar : public Component {
public:
    /// Left to right.
    static constexpr std::array rewardsX{2, 3, 4, 5, 4, 3, 2};

    /// From the last slot, to and fro.
    void initMovingBar();
    void stop();
    /// Of the slot nearest to the needle.
    int multiplier() const { return rewardsX[nearestSlot()]; }

private:
    void onCreate() override;
    void onLateUpdate() override;

    void moveLeft();
    void moveRight();
    void swingTo(const Node& slot, void (MultiplierBar::*next)());
    /// Of two that are equally near, the later.
    size_t nearestSlot() const;

    std::array<Node*, rewardsX.size()> xRewardValueObjs{};
    Node* needle = nullptr;
};

}  // namespace pellora
