/*
 * Turns each frame's pointer into down, drag and up calls on one control, which keeps the press
 * until the pointer is released, the control can no longer be pressed or a scroll view takes over.
 * `pressed_` holds that control, and `origin_` the node from which a drag looks upwards for such a
 * view. A captor, if there is one, limits both who may keep a press and how far up that search
 * goes.
 */
#include "engine/ui/PointerRouter.h"

#include <utility>

#include "engine/scene/Camera.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/InputField.h"

namespace pellora {

namespace {
/// Canvas units that a finger may wander before its press is a drag.
constexpr float dragThreshold = 24;

// The travel is in screen pixels, so the threshold is scaled to match.
bool isDrag(Vec2 travel) {
    return length(travel) > dragThreshold * Canvas::pixelsPerUnit();
}

/// The innermost usable scroll view at or above the node that `accepts`.
template <class Test>
ScrollView* viewAround(const Node* node, Test accepts) {
    for (; node; node = node->parent()) {
        auto* view = node->get<ScrollView>();
        if (view && view->live() && view->interactable() && accepts(*view)) return view;
        // Comes after the test of the captor's own view, so the captor itself can still scroll.
        if (node == input().captor()) break;
    }
    return nullptr;
}

bool mayBePressed(const Control& control) {
    const Node* captor = input().captor();
    return control.live() && control.interactable() && (!captor || control.node().isUnder(*captor));
}
}  // namespace

void PointerRouter::route(const InputFrame& frame) {
    event_.delta = frame.pointer - event_.position;
    event_.position = frame.pointer;

    // A control that was switched off or shut out by a captor during the press gets its up call
    // with `inside` false.
    if (pressed_ && !mayBePressed(*pressed_)) release(false);
    if (frame.wheel != 0) turnWheel(frame.wheel);

    if (frame.pressed) {
        press();
    } else if (frame.released) {
        release(!frame.cancelled && isOnPressed());
    } else if (frame.held && event_.delta != Vec2(0)) {
        drag();
    }
}

void PointerRouter::press() {
    event_ = {.position = event_.position, .start = event_.position, .delta = {0, 0}};
    InputField* field = InputField::editedField();
    if (field && hitAt(event_.position).control != field) field->endEdit();

    // Looked up again, since listeners to the end of the edit may have changed what lies here.
    const PointerHit hit = hitAt(event_.position);
    if (!hit.interactable) return;

    // A view in a fast fling takes the press itself, so the tap stops it and does not reach the
    // control beneath.
    ScrollView* racing = viewAround(hit.node, [](const ScrollView& view) { return view.racing(); });
    origin_ = racing ? nullptr : hit.node;
    give(racing ? racing : hit.control);
}

void PointerRouter::drag() {
    if (ScrollView* view = viewTakingOver()) {
        origin_ = nullptr;
        // A view pressed on its bare content already has the press and just goes on; otherwise the
        // control is let go without a click before the view gets its down call.
        if (pressed_.get() != view) {
            release(false);
            give(view);
        }
    }
    if (!pressed_) return;
    event_.inside = isOnPressed();
    pressed_->handleDrag(event_);
    pressed_->onPointerDrag.raise(event_);
}

void PointerRouter::give(Control* control) {
    pressed_ = control;
    if (!control) return;
    event_.inside = true;
    control->handleDown(event_);
    control->onPointerDown.raise(event_);
}

void PointerRouter::release(bool isClick) {
    origin_ = nullptr;
    // Emptied before the handlers run, so that they find no press in progress.
    Control* control = std::exchange(pressed_, nullptr).get();
    if (!control) return;
    event_.inside = isClick;
    control->handleUp(event_);
    control->onPointerUp.raise(event_);
}

ScrollView* PointerRouter::viewTakingOver() const {
    const Vec2 travel = event_.position - event_.start;
    if (!origin_ || !isDrag(travel)) return nullptr;
    // An exact diagonal counts as vertical. A view along the other axis is passed over, so a
    // sideways drag in a vertical list can reach a horizontal view around it.
    const Axis axis = std::abs(travel.y) >= std::abs(travel.x) ? Axis::Vertical : Axis::Horizontal;
    return viewAround(origin_.get(),
                      [axis](const ScrollView& view) { return view.axis() == axis && view.maxOffset() > 0; });
}

bool PointerRouter::isOnPressed() const {
    if (!pressed_) return false;
    if (pressed_ == hitAt(event_.position).control) return true;
    // A control that sank or slid from under a still finger keeps the press, unless something now covers it.
    return !isDrag(event_.position - event_.start) &&
           pressed_ == hitAt(pressed_->node().worldPosition()).control;
}

void PointerRouter::turnWheel(float notches) const {
    const PointerHit hit = hitAt(event_.position);
    if (!hit.interactable) return;
    ScrollView* view = viewAround(hit.node, [](const ScrollView& around) { return around.maxOffset() > 0; });
    if (view) view->turnWheel(notches);
}

}  // namespace pellora
