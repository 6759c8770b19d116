// Short messages from the platform to the player, such as where a shared file is.
#pragma once

#include <string>

#include "engine/core/AppLocal.h"
#include "engine/core/Event.h"

namespace pellora::platform {

struct Notices : Event<const std::string&> {};

/// The app shows each one as a toast.
inline Notices& notices() {
    return appLocal<Notices>();
}

}  // namespace pellora::platform
