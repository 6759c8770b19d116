/*
 * Turns the steps of a press into a pressed state and, on release inside, a click.
 */
#include "engine/ui/Button.h"

#include <utility>

namespace pellora {

void Button::handleDown(const PointerEvent&) {
    setPressed(true);
}

void Button::handleDrag(const PointerEvent& event) {
    setPressed(event.inside);
}

void Button::handleUp(const PointerEvent& event) {
    // Let up first, so click listeners already find `pressed()` false.
    setPressed(false);
    if (!event.inside) return;
    handleClick();
    onClick.raise();
}

void Button::setPressed(bool pressed) {
    if (std::exchange(pressed_, pressed) != pressed) onPressedChanged.raise(pressed);
}

}  // namespace pellora
