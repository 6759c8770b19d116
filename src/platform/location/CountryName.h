// What location services call a country.
#pragma once

#include <string>

namespace pellora::platform {

/// The everyday English name ("Vietnam", not "Viet Nam") for a two-letter code. Empty for an empty code.
std::string countryName(const std::string& code);

}  // namespace pellora::platform
