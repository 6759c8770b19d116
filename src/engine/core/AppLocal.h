// State that is shared by the whole running app and goes with it, so that a test can start the app twice.
#pragma once

#include "engine/core/Owner.h"

namespace pellora {

namespace detail {
template <class T>
inline T* appLocalSlot = nullptr;

void atAppEnd(void (*destroy)());
void destroyAppLocals();
}  // namespace detail

/// The running app's one T, made at first use (on the main thread). When the `Engine` ends, all of them
/// are destroyed, the newest first.
template <class T>
T& appLocal() {
    if (!detail::appLocalSlot<T>) {
        detail::appLocalSlot<T> = new T();
        detail::atAppEnd([] {
            delete detail::appLocalSlot<T>;
            detail::appLocalSlot<T> = nullptr;
        });
    }
    return *detail::appLocalSlot<T>;
}

/// Owns work that must outlast every screen and scene. It ends with the app.
const Owner& appOwner();

}  // namespace pellora
