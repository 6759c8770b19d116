// Straight-line animations of nodes, in real time.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/scene/Graphic.h"
#include "foundation/core/Singleton.h"

namespace pellora {

template <class T>
struct LerpChannel {
    T start;
    T end;
};

/// What to animate. Only the channels that are given run, and only for as long as their target exists.
struct LerpAnimation {
    Handle<Node> targetTransform;
    /// Takes the colour.
    Handle<Graphic> targetImage;
    std::optional<LerpChannel<Vec2>> scale;
    std::optional<LerpChannel<Color>> color;
    /// Degrees; it turns the shorter way round.
    std::optional<LerpChannel<float>> rotation;
    /// Local.
    std::optional<LerpChannel<Vec2>> position;
    float duration = 0;
    /// Runs once, also when the lerp is cancelled or its target is gone; wrap it in `ownedBy`.
    Action onComplete;

    /// Both are filled in by `StartLerp`.
    std::uint64_t id = 0;
    double startTime = 0;
};

/// Runs all lerps in one pass a frame, whatever the time scale. Starts and cancellations take effect at the
/// next pass.
class LerpAnimationManager : public Singleton<LerpAnimationManager> {
public:
    LerpAnimationManager() : Singleton(true) {}

    /// The returned copy is the key for `CancelLerp`.
    LerpAnimation StartLerp(LerpAnimation animation);
    void CancelLerp(const LerpAnimation& animation) { animsToRemove.push_back(animation.id); }

private:
    void onUpdate() override;

    std::vector<LerpAnimation> activeAnimations;
    std::vector<LerpAnimation> animsToAdd;
    std::vector<std::uint64_t> animsToRemove;
    std::uint64_t lastId_ = 0;
};

}  // namespace pellora
