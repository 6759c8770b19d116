/*
 * Queues actions while the screen stack is locked and runs them when it is unlocked.
 */
#include "foundation/screens/ScreenLock.h"

#include "engine/core/AppLocal.h"
#include "foundation/screens/ScreensManager.h"

namespace pellora {

namespace {
struct Waiting {
    Event<> actions;
};
}  // namespace

void whenScreensUnlocked(Lifetime owner, Action action) {
    if (!screens().isScreenLocked) return action();
    appLocal<Waiting>().actions.add(std::move(owner), std::move(action));
}

void unlockScreens() {
    // Released before the actions run, because a push or pop made under the lock would be dropped.
    screens().isScreenLocked = false;
    appLocal<Waiting>().actions.raise();
    appLocal<Waiting>().actions.clear();
}

}  // namespace pellora
