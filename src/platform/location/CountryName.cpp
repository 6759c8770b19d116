#include "platform/location/CountryName.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace pellora::platform {

std::string countryName(const std::string& code) {
    icu::UnicodeString name;
    icu::Locale("en", code.c_str()).getDisplayCountry(icu::Locale::getEnglish(), name);
    std::string text;
    return name.toUTF8String(text);
}

}  // namespace pellora::platform
