/*
 * Finds the ad removal product for a country by searching three fixed lists in turn. The lists are
 * plain data, so moving a country to another price means moving its name.
 */
#include "services/purchases/AdFreeTiers.h"

#include <algorithm>

#include "engine/core/Contains.h"

namespace pellora {

namespace {
// clang-format off
constexpr std::string_view firstTier[] = {
    "Australia", "Austria", "Canada", "Denmark", "Finland", "Germany", "Ireland", "New Zealand", "Norway",
    "Sweden", "Switzerland", "United Kingdom", "United States",
};
// Names are compared as whole text, including case and brackets. "Republic of Korea (South)" is
// found here, while "South Korea" is in no list and gets the fallback id.
constexpr std::string_view secondTier[] = {
    "Andorra", "Argentina", "Belgium", "Bahamas", "Belarus", "Bolivia", "Bosnia and Herzegovina", "Brazil",
    "Brunei", "Bulgaria", "Chile", "China", "Colombia", "Costa Rica", "Croatia", "Cyprus", "Czech Republic",
    "Dominican Republic", "Ecuador", "Egypt", "Estonia", "France", "Fiji", "Greece", "Guyana", "Hong Kong",
    "Hungary", "Iceland", "Indonesia", "Italy", "Luxembourg", "Netherlands", "Israel", "Japan",
    "Kazakhstan", "Latvia", "Lithuania", "Macao", "Malaysia", "Malta", "Mexico", "Montenegro", "Morocco",
    "Nepal", "Oman", "Panama", "Paraguay", "Peru", "Philippines", "Poland", "Portugal", "Puerto Rico",
    "Qatar", "Republic of Korea (South)", "Romania", "Russian Federation", "Saudi Arabia", "Serbia",
    "Singapore", "Slovakia", "Slovenia", "South Africa", "Spain", "Thailand", "Turkey", "Ukraine",
    "United Arab Emirates", "Uruguay", "Vanuatu",
};
// The order within a list has no effect on the result. A name added here must not remain in an
// earlier list, or that list's product would still be chosen.
constexpr std::string_view thirdTier[] = {
    "Albania", "Algeria", "Angola", "Armenia", "Azerbaijan", "Bahrain", "Bangladesh", "Barbados", "Belize",
    "Benin", "Botswana", "Burkina Faso", "Burundi", "Cambodia", "Cameroon", "Cape Verde", "Chad", "Comoros",
    "Congo", "El Salvador", "Ethiopia", "Gabon", "Georgia", "Guatemala", "Guinea", "Haiti", "Honduras",
    "India", "Iraq", "Jamaica", "Jordan", "Kenya", "Kuwait", "Kyrgyzstan", "Laos", "Lebanon", "Lesotho",
    "Macedonia", "Madagascar", "Mali", "Mauritania", "Mauritius", "Moldova", "Mongolia", "Mozambique",
    "Namibia", "Nicaragua", "Niger", "Nigeria", "Senegal", "Sri Lanka", "Suriname", "Swaziland",
    "Tajikistan", "Tanzania", "Togo", "Trinidad and Tobago", "Tunisia", "Turkmenistan", "Uganda",
    "Uzbekistan", "Vietnam", "Zambia", "Veltoria",
};
// clang-format on
}  // namespace

// The first list that holds the name decides: "Canada" gives pellora111, "Brazil" misses the first
// list and gives pellora112, "Kenya" gives pellora113. The ids are string literals, so the
// returned view stays valid for the whole run.
std::string_view adFreeProductIdFor(std::string_view country) {
    if (contains(firstTier, country)) return "pellora111";
    if (contains(secondTier, country)) return "pellora112";
    if (contains(thirdTier, country)) return "pellora113";
    return "adfree";
}

}  // namespace pellora
