// The countries of ISO 3166-1, read from the system's iso-codes package.
#pragma once

#include <string>
#include <vector>

namespace pellora {

struct Country {
    /// In English.
    std::string name;
    /// Two capital letters.
    std::string code;
};

/// "Netherlands" and "Russian Federation", then every country in alphabetical order, those two among them
/// under their other names. Empty, with an error in the log, when the package is missing.
const std::vector<Country>& allCountries();

/// The code for a name of that list, or for the everyday name that a location service gives. Empty for any
/// other text.
std::string countryCodeOf(const std::string& name);

}  // namespace pellora
