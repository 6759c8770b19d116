#pragma once

#include "engine/scene/Node.h"

namespace pellora {

/// Pulses a backing for the first seconds after it is enabled, and then hides its own node.
class ScoreBgAnimation : public Component {
public:
    explicit ScoreBgAnimation(Node& backing) : imageTransform(backing) {}

    void StartAnimation();
    void EndAnimation() const { node().setActive(false); }

private:
    void onEnable() override;
    void onDisable() override;

    Handle<Node> imageTransform;
};

}  // namespace pellora
