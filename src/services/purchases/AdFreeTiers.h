// Removing the ads costs what the player's country can afford, so it is sold as three products.
#pragma once

#include <string_view>

namespace pellora {

/// By the country's exact English name. A country of no tier gets an id that the store does not sell.
std::string_view adFreeProductIdFor(std::string_view country);

}  // namespace pellora
