#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Node.h"

namespace pellora {

/// One step of a press, in screen pixels.
struct PointerEvent {
    Vec2 position;
    /// Where the press began.
    Vec2 start;
    /// The move since the frame before.
    Vec2 delta;
    /// The pointer is still on the control, and the press was not taken from it: letting go is a click.
    bool inside = true;
};

/// A component that takes the pointer in its node's rectangle. Controls are behaviour only; graphics on the
/// same node or under it give them a look.
class Control : public Component {
public:
    /// However small it is drawn, a control can be hit in a square of this many canvas units.
    static constexpr float minTouchSize = 130;

    /// Off: it ignores the pointer but still shields what lies behind it.
    bool interactable() const { return interactable_; }
    void setInteractable(bool interactable);
    Event<bool> onInteractableChanged;

    Event<const PointerEvent&> onPointerDown;
    /// Each frame in which the held pointer moves, wherever it is.
    Event<const PointerEvent&> onPointerDrag;
    /// Follows every `onPointerDown`, also when the press is cancelled or a scroll view takes it over.
    Event<const PointerEvent&> onPointerUp;

protected:
    /// Each runs just before its event.
    virtual void handleDown(const PointerEvent&) {}
    virtual void handleDrag(const PointerEvent&) {}
    virtual void handleUp(const PointerEvent&) {}

private:
    friend class PointerRouter;

    bool interactable_ = true;
};

}  // namespace pellora
