#pragma once

#include "engine/core/Math.h"

union SDL_Event;

namespace pellora {

/// Passes a mouse, key or text event on to `input()`, and ignores any other.
void feedInputEvent(const SDL_Event& event, const Transform& windowToScreen);

}  // namespace pellora
