#pragma once

#include <string>
#include <string_view>

namespace pellora::platform {

/// 32 hexadecimal digits that no other call gives, on any machine and whatever the game's seed.
std::string randomToken();

/// A random token that is made once and kept in the preferences under `key`.
std::string lastingToken(std::string_view key);

}  // namespace pellora::platform
