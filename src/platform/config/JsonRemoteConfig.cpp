/*
 * Fetches the remote config over HTTP when a URL is set, and otherwise reads it from a local file.
 * Both ways end in parseValues(), which turns one JSON object into a flat map of texts, and both
 * limit the input to 1 MiB. Problems reach the caller as a failed answer with a reason.
 */
#include "platform/config/JsonRemoteConfig.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "platform/Settings.h"
#include "platform/device/Device.h"
#include "platform/net/Http.h"
#include "platform/storage/Files.h"

namespace pellora::platform {

namespace {

using Json = nlohmann::ordered_json;
using Result = Answer<RemoteConfig::Values>;

constexpr const char* fileName = "remote-config.json";
constexpr size_t sizeLimit = 1 << 20;
/// Writing a value out again takes stack for each level of nesting.
constexpr int depthLimit = 64;

Result parseValues(const std::string& text) {
    bool tooDeep = false;
    const auto watchDepth = [&](int depth, Json::parse_event_t, Json&) {
        // The flag stays set once raised, and from then on every parse event is refused, so the
        // rest of the text is not kept.
        tooDeep = tooDeep || depth > depthLimit;
        return !tooDeep;
    };
    const Json config = Json::parse(text, watchDepth, false);
    // Tested first, because a refused parse does not yield an object either and would get the
    // wrong message below.
    if (tooDeep) return Result::failure("The remote config is nested too deeply");
    // Parsing does not throw here; text with a syntax error gives a discarded value, which also
    // ends up in this branch.
    if (!config.is_object()) return Result::failure("The remote config is not a JSON object");

    RemoteConfig::Values values;
    for (const auto& entry : config.items()) {
        const Json& value = entry.value();
        // A string is taken without its quotes, and anything else as compact JSON: "on" gives on,
        // 5 gives 5 and [1, 2] gives [1,2].
        values[entry.key()] = value.is_string() ? value.get<std::string>() : value.dump();
    }
    return Result::success(std::move(values));
}

Result readLocalValues() {
    // The file needs no network, but fetch() promises to fail while the device is offline,
    // whatever the source.
    if (!device().reachable()) return Result::failure(offlineError);
    const FileContent file = files().load(fileName, sizeLimit);
    if (file.status == FileContent::Status::Missing) return {};
    if (!file.read()) return Result::failure(fmt::format("Cannot read {}: {}", fileName, file.reason));
    return parseValues(file.bytes);
}

}  // namespace

void JsonRemoteConfig::fetch(Lifetime owner, OnAnswer<Values> then) {
    if (settings().remoteConfigUrl.empty()) {
        // The file is read during this call; only the answer is left to answerLater().
        answerLater(std::move(owner), std::move(then), readLocalValues());
        return;
    }
    http().get({.url = settings().remoteConfigUrl, .sizeLimit = sizeLimit}, std::move(owner),
               [then = std::move(then)](const HttpResponse& reply) {
                   if (then) then(reply.ok() ? parseValues(reply.body) : Result::failure(reply.error));
               });
}

}  // namespace pellora::platform
