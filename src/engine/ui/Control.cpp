/*
 * Stores the new flag before raising its event, and stays silent without a change.
 */
#include "engine/ui/Control.h"

#include <utility>

namespace pellora {

void Control::setInteractable(bool interactable) {
    if (std::exchange(interactable_, interactable) != interactable) onInteractableChanged.raise(interactable);
}

}  // namespace pellora
