#pragma once

#include <string>
#include <string_view>

namespace pellora {

/// The full path of a file under `assets/`, which is found beside the running program in a build folder, or
/// in `share/pellora/` of the prefix that it was installed to.
std::string assetPath(std::string_view name);

/// The bytes of a file under `assets/`. Throws if it cannot be read: the game does not run without them.
std::string readAsset(std::string_view name);

}  // namespace pellora
