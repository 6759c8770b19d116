/*
 * Turns a comma-separated setting into the developer id list, and flattens the country table into
 * delimited strings that keep the order of `allCountries()`.
 */
#include "foundation/state/UIGlobals.h"

#include "engine/core/Strings.h"
#include "foundation/text/Countries.h"
#include "platform/Settings.h"

namespace pellora {

namespace {
std::string joinCountries(std::string Country::*field, char separator) {
    std::string list;
    for (const Country& country : allCountries()) {
        if (!list.empty()) list += separator;
        list += country.*field;
    }
    return list;
}
}  // namespace

UIGlobals::UIGlobals() : developerIds(split(platform::settings().developerIds, ',')) {
    // An empty piece would otherwise stand in the list as an id that an empty user id equals.
    std::erase(developerIds, "");
}

std::string UIGlobals::countryNameList() {
    // Names can hold commas, as "Congo, the Democratic Republic of the" does, so a comma could not
    // separate them.
    return joinCountries(&Country::name, '$');
}

std::string UIGlobals::countryShortNameList() {
    return joinCountries(&Country::code, ',');
}

}  // namespace pellora
