// A reader for the texts that come with the game.
#pragma once

#include <string>
#include <string_view>

namespace pellora {

/// Covers the game, as a browser would, until it is closed. In the asset each line is a paragraph, or a
/// heading if it starts with "# ".
void showBundledPage(std::string title, std::string_view asset);

}  // namespace pellora
