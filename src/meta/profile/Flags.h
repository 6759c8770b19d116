// The flags of the players' countries.
#pragma once

#include <string>

#include "engine/gfx/Sprite.h"

namespace pellora {

/// By the name that a profile holds. A name that is no country's gives the plain flag.
Sprite countryFlag(const std::string& country);

}  // namespace pellora
