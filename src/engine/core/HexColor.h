// Colours written as text.
#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Color.h"

namespace pellora {

/// Reads "#RRGGBB" or "#RRGGBBAA".
std::optional<Color> parseHexColor(std::string_view text);

}  // namespace pellora
