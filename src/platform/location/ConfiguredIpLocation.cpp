#include "platform/location/ConfiguredIpLocation.h"

#include <nlohmann/json.hpp>

#include "platform/Settings.h"
#include "platform/device/Device.h"
#include "platform/location/CountryName.h"
#include "platform/net/Http.h"
#include "platform/net/Url.h"

namespace pellora::platform {

namespace {

using Result = Answer<std::string>;

constexpr size_t sizeLimit = 64 << 10;

/// The setting names the service's host, or the whole endpoint if it has a path.
std::string lookupUrl() {
    std::string url = settings().ipLookupUrl;
    const size_t afterHost = url.find_first_of("/?", url.find("//") + 2);
    if (afterHost == std::string::npos) {
        url += "/json/";
    } else if (url.substr(afterHost) == "/") {
        url += "json/";
    }
    if (settings().ipLookupKey.empty()) return url;
    return url + (url.find('?') == std::string::npos ? "?key=" : "&key=") + escapeUrl(settings().ipLookupKey);
}

Result localReply() {
    if (!device().reachable()) return Result::failure(offlineError);
    const std::string country =
        settings().country.empty() ? countryName(device().countryCode) : settings().country;
    if (country.empty()) return Result::failure("Neither the settings nor the locale name a country");
    return Result::success(nlohmann::json{{"country", country}, {"regionName", settings().region}}.dump());
}

}  // namespace

void ConfiguredIpLocation::lookUp(Lifetime owner, OnAnswer<std::string> then) {
    if (settings().ipLookupUrl.empty()) {
        answerLater(std::move(owner), std::move(then), localReply());
        return;
    }
    http().get({.url = lookupUrl(), .sizeLimit = sizeLimit}, std::move(owner),
               [then = std::move(then)](const HttpResponse& reply) {
                   if (then) then(reply.ok() ? Result::success(reply.body) : Result::failure(reply.error));
               });
}

}  // namespace pellora::platform
