/*
 * Builds the country list once from the iso-codes JSON file and answers name-to-code lookups from
 * a map derived from it. The file is parsed, sorted by English collation and given a few names of
 * our own, in that order, so that a changed name does not move its country. `countryCodeOf`
 * triggers the list's loading through `codesByName` if nothing has done so before.
 */
#include "foundation/text/Countries.h"

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>

#include <unicode/coll.h>

#include "engine/core/Log.h"
#include "foundation/json/Json.h"
#include "platform/location/CountryName.h"

namespace pellora {

namespace {
constexpr const char* countriesFile = PELLORA_ISO_CODES_PREFIX "/share/iso-codes/json/iso_3166-1.json";

// The members carry the names of the keys in the iso-codes file.
struct IsoCountry {
    std::string alpha_2;
    std::string name;

    RECORD_FIELDS(alpha_2, name)
};

using TextByCode = std::map<std::string, std::string>;

std::string textFor(const IsoCountry& country, const TextByCode& exceptions) {
    const auto found = exceptions.find(country.alpha_2);
    return found == exceptions.end() ? country.name : found->second;
}

std::vector<IsoCountry> readIsoCountries() {
    std::ostringstream text;
    text << std::ifstream(countriesFile).rdbuf();
    auto lists = fromJson<std::map<std::string, std::vector<IsoCountry>>>(text.str());
    // `[]` gives an empty list if the file has no "3166-1" entry.
    return lists ? (*lists)["3166-1"] : std::vector<IsoCountry>();
}

void sortByName(std::vector<IsoCountry>& countries) {
    // A country that the standard has renamed keeps its place, whichever edition is installed.
    const TextByCode filedUnder{{"MK", "Macedonia"}, {"SZ", "Swaziland"}};
    UErrorCode status = U_ZERO_ERROR;
    // Collation puts "Åland Islands" among the A's, where a comparison of bytes would put it after
    // "Zimbabwe".
    const std::unique_ptr<icu::Collator> collator(
        icu::Collator::createInstance(icu::Locale::getUS(), status));
    // Without a collator the countries stay in the order of the file.
    if (!collator) return;
    std::sort(countries.begin(), countries.end(), [&](const IsoCountry& a, const IsoCountry& b) {
        // An edition that says "North Macedonia" is still compared as "Macedonia", so the entry
        // stands among the M's. The name itself is not changed.
        return collator->compareUTF8(textFor(a, filedUnder), textFor(b, filedUnder), status) == UCOL_LESS;
    });
}

std::vector<Country> loadCountries() {
    std::vector<IsoCountry> standard = readIsoCountries();
    if (standard.empty()) {
        logError("No countries in {}", countriesFile);
        return {};
    }
    sortByName(standard);

    // Applied after the sort and keyed by code: "South Korea" stands where the standard's own name
    // for KR put it.
    const TextByCode ourNames{
        {"CD", "Congo, the Democratic Republic of the"},
        {"KP", "Democratic People's Republic of Korea"},
        {"KR", "South Korea"},
        {"NL", "The Netherlands"},
        {"RU", "Russia"},
    };
    // These two codes occur twice in the result: NL is first "Netherlands" and later "The
    // Netherlands". Code that looks up by code must expect both.
    std::vector<Country> countries{{"Netherlands", "NL"}, {"Russian Federation", "RU"}};
    for (const IsoCountry& country : standard)
        countries.push_back({textFor(country, ourNames), country.alpha_2});
    return countries;
}

std::map<std::string, std::string> codesByName() {
    // Kosovo has a code and a flag in common use, but no place in the standard.
    std::map<std::string, std::string> codes{{platform::countryName("XK"), "XK"}};
    for (const Country& country : allCountries()) {
        // Assignment lets a listed name win over anything entered before, while `emplace` adds the
        // platform's name only if it is still free. An everyday name can therefore never displace
        // a name of the list.
        codes[country.name] = country.code;
        codes.emplace(platform::countryName(country.code), country.code);
    }
    return codes;
}
}  // namespace

const std::vector<Country>& allCountries() {
    // Loaded at the first call and kept for the life of the process, so an empty result also stays
    // until the next start.
    static const std::vector<Country> countries = loadCountries();
    return countries;
}

std::string countryCodeOf(const std::string& name) {
    static const std::map<std::string, std::string> codes = codesByName();
    const auto found = codes.find(name);
    return found == codes.end() ? std::string() : found->second;
}

}  // namespace pellora
