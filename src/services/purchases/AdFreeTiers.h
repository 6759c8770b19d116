// Removing the ads costs what the player's country can afford, so it is sold as three products.
#pragma once

#include <array>
#include <string_view>

namespace pellora {

/// Dearest first.
inline constexpr std::array<std::string_view, 3> adFreeProductIds{"pellora111", "pellora112", "pellora113"};

/// By the country's exact English name. A country of no tier gets an id that the store does not sell.
std::string_view adFreeProductIdFor(std::string_view country);

}  // namespace pellora
