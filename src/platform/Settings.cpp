/*
 * Turns JSON text into a `Settings` value, driven by one table that ties each key to a member and
 * to the form its text must have. `parseSettings` gets the text parsed into an object, then looks
 * up every entry in the table and assigns it. The first problem met throws `StartError`, so a
 * caller gets a complete value or none. Keys that the text leaves out keep the defaults of
 * `Settings`. Parsing does not touch the app's own copy, which `settings()` returns.
 */
#include "platform/Settings.h"

#include <algorithm>
#include <variant>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/core/AppLocal.h"
#include "platform/Platform.h"
#include "platform/net/Url.h"

namespace pellora::platform {

namespace {

/// What a text that is set must look like.
struct Form {
    // With these defaults every text passes, so the description is seen only when the value is not
    // a text at all.
    const char* description = "a text";
    bool (*accepts)(std::string_view) = [](std::string_view) { return true; };
};

bool isMailAddress(std::string_view text) {
    return std::count(text.begin(), text.end(), '@') == 1 && text.find_first_of(" \t\r\n?&#") == text.npos;
}

constexpr Form webAddress{"an http:// or https:// address", isWebUrl};
constexpr Form link{"a link such as https://... or app://...", isLink};
constexpr Form mailAddress{"a mail address", isMailAddress};

struct Key {
    std::string_view name;
    // The kind of member held here also decides which JSON type `assign` demands.
    std::variant<bool Settings::*, std::string Settings::*> field;
    Form form{};
};

// A member of `Settings` can be set only through a row here; without one, its key is refused as
// unknown.
const Key keys[] = {
    {"online", &Settings::online},
    {"adFill", &Settings::adFill},
    {"adConsentRegion", &Settings::adConsentRegion},
    {"probeUrl", &Settings::probeUrl, webAddress},
    {"cloudUrl", &Settings::cloudUrl},
    {"remoteConfigUrl", &Settings::remoteConfigUrl, webAddress},
    {"ipLookupUrl", &Settings::ipLookupUrl, webAddress},
    {"ipLookupKey", &Settings::ipLookupKey},
    {"country", &Settings::country},
    {"region", &Settings::region},
    {"countryFlagUrl", &Settings::countryFlagUrl, webAddress},
    {"socialGraphUrl", &Settings::socialGraphUrl, webAddress},
    {"productUrl", &Settings::productUrl, webAddress},
    {"storeUrl", &Settings::storeUrl, link},
    {"privacyUrl", &Settings::privacyUrl, webAddress},
    {"termsUrl", &Settings::termsUrl, webAddress},
    {"facebookUrl", &Settings::facebookUrl, webAddress},
    {"facebookAppLink", &Settings::facebookAppLink, link},
    {"instagramUrl", &Settings::instagramUrl, webAddress},
    {"instagramAppLink", &Settings::instagramAppLink, link},
    {"twitterUrl", &Settings::twitterUrl, webAddress},
    {"twitterAppLink", &Settings::twitterAppLink, link},
    {"supportMail", &Settings::supportMail, mailAddress},
    {"developerMail", &Settings::developerMail, mailAddress},
    {"attributionKey", &Settings::attributionKey},
    {"mediationSdkKey", &Settings::mediationSdkKey},
    {"bannerUnitId", &Settings::bannerUnitId},
    {"interstitialUnitId", &Settings::interstitialUnitId},
    {"rewardedVideoUnitId", &Settings::rewardedVideoUnitId},
    {"developerIds", &Settings::developerIds},
    {"cipherSalt", &Settings::cipherSalt},
    {"saveCipherKey", &Settings::saveCipherKey},
};

nlohmann::json parseObject(std::string_view text) {
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& error) {
        // The parser's own message quotes the text around the fault.
        const std::string_view before = text.substr(0, error.byte - 1);
        const auto line = 1 + std::count(before.begin(), before.end(), '\n');
        throw StartError(fmt::format("line {} is not valid JSON", line));
    } catch (const nlohmann::json::out_of_range&) {
        // The parser throws this for a number that no double can hold, such as 1e999.
        throw StartError("a number is too large");
    }
    if (!document.is_object()) throw StartError("it must hold a JSON object");
    return document;
}

const Key& keyNamed(const std::string& name) {
    const auto* key = std::ranges::find(keys, name, &Key::name);
    // `dump` puts the name in quotes and escapes control characters, so the message stays on one
    // line whatever the key contains.
    if (key == std::end(keys)) throw StartError("there is no setting " + nlohmann::json(name).dump());
    return *key;
}

void assign(Settings& settings, const Key& key, const nlohmann::json& value) {
    const auto mustBe = [&](const char* what) {
        return StartError(fmt::format("\"{}\" must be {}", key.name, what));
    };
    if (const auto* flag = std::get_if<bool Settings::*>(&key.field)) {
        if (!value.is_boolean()) throw mustBe("true or false");
        settings.** flag = value.get<bool>();
        return;
    }
    const auto* text = value.get_ptr<const std::string*>();
    // `text` is null for anything but a JSON string. An empty string skips the form check, so a
    // file can clear a default such as that of `socialGraphUrl`.
    if (!text || (!text->empty() && !key.form.accepts(*text))) throw mustBe(key.form.description);
    settings.*std::get<std::string Settings::*>(key.field) = *text;
}

}  // namespace

Settings parseSettings(std::string_view json) {
    // Kept in a local because `items()` only refers to the document, which must outlive the loop.
    const nlohmann::json document = parseObject(json);
    Settings parsed;
    for (const auto& entry : document.items()) assign(parsed, keyNamed(entry.key()), entry.value());
    return parsed;
}

Settings& settings() {
    return appLocal<Settings>();
}

}  // namespace pellora::platform
