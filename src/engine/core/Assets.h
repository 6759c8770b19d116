#pragma once

#include <string>
#include <string_view>

namespace pellora {

/// The full path of a file under `assets/`, which is found beside the running program in a build folder, or
/// in `share/games/pellora/` of the prefix that it was installed to.
std::string assetPath(std::string_view name);

/// The bytes of a file under `assets/`. Throws if it cannot be read: the game does not run without them.
std::string readAsset(std::string_view name);

/// Throws, naming the first file under `assets/` that cannot be read, so that a damaged install stops the
/// game before it starts rather than in the middle of a screen.
void requireAssets();

}  // namespace pellora
