#pragma once

#include <array>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace pellora {

class Animator;
class Image;
class Particles;
class Text;

/// The long gem animation: a large gem rises in a sunburst over the dimmed screen, then breaks into small
/// ones that reach the counter from 2.4 seconds on. It is only a show.
class GemShower : public Component {
public:
    /// `destination` is a screen point.
    void play(int count, Vec2 destination);

private:
    void onCreate() override;
    void defineTimeline();
    void fly(int index, float share);

    Animator* animator_ = nullptr;
    Image* dimming_ = nullptr;
    Node* prize_ = nullptr;
    Node* rays_ = nullptr;
    Text* GemsRecieveAnimCount = nullptr;
    Particles* sparks_ = nullptr;
    std::array<Node*, 8> gems_{};
    /// Where the gems land, in this node's space.
    Vec2 Anim2EndPoint{0, 0};
};

/// Small white and blue sparks, let loose with `burst`.
Particles& gemSparks(Node& parent);

}  // namespace pellora
