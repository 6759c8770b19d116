#pragma once

#include <stdexcept>

#include "foundation/profile/UserProfile.h"
#include "foundation/state/Globals.h"

namespace pellora {

/// The player's profile, good until the next save. Throws before start-up has loaded it.
inline UserProfile& currentProfile() {
    if (!globals().userProfile) throw std::logic_error("There is no profile yet");
    return *globals().userProfile;
}

}  // namespace pellora
