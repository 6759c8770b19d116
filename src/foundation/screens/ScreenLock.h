// A locked screen stack drops pushes and pops. Those that the game cannot do without wait here instead.
#pragma once

#include "engine/core/Owner.h"

namespace pellora {

/// Runs `action` at once, or while the stack is locked, at `unlockScreens`.
void whenScreensUnlocked(Lifetime owner, Action action);

/// Releases the lock, then runs what has waited for that, in order.
void unlockScreens();

}  // namespace pellora
