#include "platform/device/Device.h"

#include <cstdlib>

#include <fmt/core.h>
#include <sys/utsname.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include "engine/core/AppLocal.h"
#include "engine/core/Strings.h"
#include "engine/scene/Camera.h"
#include "platform/Settings.h"
#include "platform/storage/DiskFiles.h"

namespace pellora::platform {

namespace {

/// Width over height, between a phone's 9:16 and a tablet's 3:4.
constexpr float tabletAspect = 0.65f;
constexpr float phoneInches = 6.1f;
constexpr float tabletInches = 9.7f;

icu::Locale systemLocale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        const std::string_view full = value;
        const std::string name(full.substr(0, full.find_first_of(".@")));
        if (name == "C" || name == "POSIX") break;
        return icu::Locale(name.c_str());
    }
    return icu::Locale::getEnglish();
}

std::string languageName(const icu::Locale& locale) {
    icu::UnicodeString name;
    std::string utf8;
    return locale.getDisplayLanguage(icu::Locale::getEnglish(), name).toUTF8String(utf8);
}

std::string systemFact(const char* file, std::string_view fallback) {
    const std::string content = readFile(file).value_or("");
    return std::string(trimmed(content).empty() ? fallback : trimmed(content));
}

void describeMachine(Device& facts) {
    utsname system{};
    ::uname(&system);
    facts.model = systemFact("/sys/class/dmi/id/product_name", facts.model);
    facts.os = fmt::format("{} {}", &system.sysname[0], &system.release[0]);
    // The id goes into the cloud profile, so the machine's own is not given away.
    const std::string machine = systemFact("/etc/machine-id", &system.nodename[0]);
    facts.uniqueId = fmt::format("{:016x}", std::hash<std::string>{}("pellora:" + machine));
}

}  // namespace

bool Device::reachable() const {
    return settings().online;
}

Device& device() {
    return appLocal<Device>();
}

Device describeDevice(bool scripted) {
    const icu::Locale locale = systemLocale();
    const bool tablet = camera().aspect() > tabletAspect;
    Device facts{
        .model = "Desktop",
        .os = "Linux",
        .uniqueId = "scripted-device",
        .language = languageName(locale),
        .countryCode = locale.getCountry(),
        .safeArea = {{0, 0}, screenSize()},
        .tablet = tablet,
        .dpi = length(screenSize()) / (tablet ? tabletInches : phoneInches),
    };
    if (!scripted) describeMachine(facts);
    return facts;
}

}  // namespace pellora::platform
