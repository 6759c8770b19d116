// Gives players a copy of what the game knows about them.
#pragma once

#include <string>

#include "engine/core/Owner.h"

namespace pellora {

struct UserProfile;

/// Eight lines, without a final line break.
std::string userDataText(const UserProfile& profile);

/// Behind the wait overlay: copies that text to the clipboard, writes it to "user_data.txt" and shares the
/// file.
void exportUserData(const Lifetime& owner);

}  // namespace pellora
