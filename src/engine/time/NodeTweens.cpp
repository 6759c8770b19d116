// The tweens that change a node or one of its graphics.
#include <optional>

#include "engine/scene/Graphic.h"
#include "engine/scene/Node.h"
#include "engine/time/BezierPath.h"
#include "engine/time/Tween.h"

namespace pellora::tween {

namespace {
/// Moves a property from whatever it is at the first update to `to`.
template <class Value, class Get, class Set>
Tween property(Node& node, Value to, float seconds, Get get, Set set) {
    // `from` stays empty until the first update, so a tween made early still starts from the value
    // it finds then. At exactly 1 `to` itself is set, which keeps rounding in `mix` out of the
    // final value.
    return progress(node, seconds, [=, from = std::optional<Value>()](float t) mutable {
        if (!from) from = get();
        set(t == 1 ? to : mix(*from, to, t));
    });
}

Tween localAxis(Node& node, int axis, float to, float seconds) {
    return property(
        node, to, seconds, [&node, axis] { return node.localPosition()[axis]; },
        [&node, axis](float value) {
            // The position is read afresh at each update and one axis replaced, so tweens on x and
            // y can run together without undoing each other.
            Vec2 position = node.localPosition();
            position[axis] = value;
            node.setLocalPosition(position);
        });
}
}  // namespace

Tween move(Node& node, Vec2 to, float seconds) {
    return property(
        node, to, seconds, [&node] { return node.worldPosition(); },
        [&node](Vec2 position) { node.setWorldPosition(position); });
}

Tween moveLocal(Node& node, Vec2 to, float seconds) {
    return property(
        node, to, seconds, [&node] { return node.localPosition(); },
        [&node](Vec2 position) { node.setLocalPosition(position); });
}

Tween moveLocalX(Node& node, float to, float seconds) {
    return localAxis(node, 0, to, seconds);
}

Tween moveLocalY(Node& node, float to, float seconds) {
    return localAxis(node, 1, to, seconds);
}

Tween moveAlong(Node& node, const std::vector<Vec2>& path, float seconds) {
    // The path is measured once, here, so a wrong number of points throws from this call and not
    // during an update. The node's own position is not read: it jumps to the start of the path.
    return progress(node, seconds,
                    [&node, curve = BezierPath(path)](float t) { node.setWorldPosition(curve.at(t)); });
}

Tween scale(Node& node, Vec2 to, float seconds) {
    return property(
        node, to, seconds, [&node] { return node.scale; }, [&node](Vec2 value) { node.scale = value; });
}

Tween scale(Node& node, float to, float seconds) {
    return scale(node, Vec2(to), seconds);
}

Tween rotate(Node& node, float toDegrees, float seconds) {
    // Degrees are mixed as plain numbers, with no search for the shorter way: from 350 to 10 turns
    // back through 340.
    return property(
        node, toDegrees, seconds, [&node] { return node.rotation; },
        [&node](float value) { node.rotation = value; });
}

Tween rotateBy(Node& node, float degrees, float seconds) {
    // The end depends on the rotation found at the first update, so `property`, which needs its
    // target now, does not fit. From 30 by 90, t = 0.5 gives 75; 720 makes two full turns.
    return progress(node, seconds, [&node, degrees, from = std::optional<float>()](float t) mutable {
        if (!from) from = node.rotation;
        node.rotation = *from + degrees * t;
    });
}

Tween alpha(Node& node, float to, float seconds) {
    return property(
        node, to, seconds, [&node] { return node.alpha; }, [&node](float value) { node.alpha = value; });
}

Tween alpha(Graphic& graphic, float to, float seconds) {
    // Tied to the graphic's node, but the graphic is held by reference and must last as long as
    // the updates. Just the alpha is written, leaving the other channels to other code.
    return property(
        graphic.node(), to, seconds, [&graphic] { return graphic.color.a; },
        [&graphic](float value) { graphic.color.a = value; });
}

Tween color(Graphic& graphic, Color to, float seconds) {
    // Writes alpha too, so it competes with an `alpha` tween on the same graphic.
    return property(
        graphic.node(), to, seconds, [&graphic] { return graphic.color; },
        [&graphic](Color value) { graphic.color = value; });
}

Tween frames(Node& node, int count, float framesPerSecond, std::function<void(int)> show) {
    const auto pictures = static_cast<float>(count);
    // 12 pictures at 24 a second take 0.5 s.
    return progress(node, pictures / framesPerSecond, [=, show = std::move(show)](float t) {
        // At t = 1 the product equals `count`, one past the last picture, hence the clamp. With no
        // pictures its upper bound would lie below its lower one, which `std::clamp` does not
        // allow.
        if (count > 0) show(std::clamp(static_cast<int>(t * pictures), 0, count - 1));
    });
}

}  // namespace pellora::tween
