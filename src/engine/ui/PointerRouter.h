#pragma once

#include "engine/input/Input.h"
#include "engine/ui/ScrollView.h"

namespace pellora {

/// Hands each frame's pointer and wheel to the controls. The engine runs it before the updates.
class PointerRouter {
public:
    void route(const InputFrame& frame);

private:
    void press();
    void drag();
    void release(bool isClick);
    void give(Control* control);
    /// The scroll view around the pressed control that the drag so far is meant for, or null.
    ScrollView* viewTakingOver() const;
    bool isOnPressed() const;
    void turnWheel(float notches) const;

    Handle<Control> pressed_;
    PointerEvent event_{};
    /// The node under the press, until a scroll view has the press.
    Handle<Node> origin_;
};

}  // namespace pellora
