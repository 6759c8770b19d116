// Values that move over game time, and delayed calls.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Owner.h"
#include "engine/time/Ease.h"

namespace pellora {

class Graphic;
class Node;
struct TweenState;

/// Refers to a tween without keeping it alive; the setters chain. A tween reads its start value at its first
/// update, completes even at zero duration, and does not complete when cancelled. Of two tweens on one
/// property the later wins. Tweens go on while their node is inactive.
class Tween {
public:
    static constexpr int forever = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : state_(std::move(state)) {}

    Tween ease(Ease ease) const;
    Tween delay(float seconds) const;
    /// Plays `times` times in all, each from the start.
    Tween repeat(int times) const;
    /// Plays there and back `times` times.
    Tween pingPong(int times = forever) const;
    /// Runs whatever the time scale.
    Tween realTime() const;
    /// After each step, with the eased progress.
    Tween onUpdate(Lifetime owner, std::function<void(float)> callback) const;
    Tween onComplete(Lifetime owner, Action callback) const;

    bool running() const;
    void cancel() const;

private:
    template <class Change>
    Tween with(Change change) const;

    std::weak_ptr<TweenState> state_;
};

/// Calls `action` after that much game time, unless `owner` goes or cancels its tweens first.
Tween delayedCall(Lifetime owner, float seconds, Action action);

namespace tween {

/// The general form: `apply` gets the eased progress.
Tween progress(Lifetime owner, float seconds, std::function<void(float)> apply);
Tween value(Lifetime owner, float from, float to, float seconds, std::function<void(float)> apply);
Tween value(Lifetime owner, Color from, Color to, float seconds, std::function<void(Color)> apply);

// The tweens below belong to the node that they change.

/// To a world position.
Tween move(Node& node, Vec2 to, float seconds);
Tween moveLocal(Node& node, Vec2 to, float seconds);
Tween moveLocalX(Node& node, float to, float seconds);
Tween moveLocalY(Node& node, float to, float seconds);
/// At even speed along chained cubic Bézier segments of four world points each: start, two controls, end.
Tween moveAlong(Node& node, const std::vector<Vec2>& path, float seconds);
Tween scale(Node& node, Vec2 to, float seconds);
Tween scale(Node& node, float to, float seconds);
Tween rotate(Node& node, float toDegrees, float seconds);
Tween rotateBy(Node& node, float degrees, float seconds);
/// The alpha of the node with everything under it.
Tween alpha(Node& node, float to, float seconds);
Tween alpha(Graphic& graphic, float to, float seconds);
Tween color(Graphic& graphic, Color to, float seconds);
/// Steps `show` through the pictures 0 to `count` - 1.
Tween frames(Node& node, int count, float framesPerSecond, std::function<void(int)> show);

/// Cancels the tweens and delayed calls that belong to `owner`. A node and its components are separate
/// owners.
void cancel(const Lifetime& owner);
bool isTweening(const Lifetime& owner);

}  // namespace tween

namespace detail {
void updateTweens();
void dropTweens();
}  // namespace detail

}  // namespace pellora
