/*
 * Raises the event for the look before the one for the value, and neither without a real change.
 */
#include "engine/ui/Toggle.h"

#include <utility>

namespace pellora {

void Toggle::setOn(bool on) {
    if (on == on_) return;
    setOnWithoutNotify(on);
    onValueChanged.raise(on);
}

void Toggle::setOnWithoutNotify(bool on) {
    if (std::exchange(on_, on) != on) onShownChanged.raise(on);
}

}  // namespace pellora
