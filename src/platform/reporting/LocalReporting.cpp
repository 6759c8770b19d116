/*
 * Turns analytics, attribution and crash calls into records of the event log, with a service name
 * for each of the three. User ids go through `recordIdentity`, and attribution params through
 * `objectOf`. Only `LocalAttribution` keeps state, the debug flag that `start` sets. Its `start`
 * is answered through the dispatcher by one of two events.
 */
#include "platform/reporting/LocalReporting.h"

#include <nlohmann/json.hpp>

#include "platform/Answer.h"
#include "platform/RandomToken.h"
#include "platform/device/Device.h"
#include "platform/storage/EventLog.h"

namespace pellora::platform {

namespace {

using nlohmann::json;

constexpr std::string_view analyticsService = "analytics";
constexpr std::string_view attributionService = "attribution";
constexpr std::string_view crashService = "crash";

void recordIdentity(std::string_view service, std::string_view userId) {
    eventLog().record("identity", service, {{"userId", userId}});
}

json objectOf(const Attribution::Params& params) {
    // Made an object from the outset, so that empty params give {} and not null. A key that occurs
    // twice keeps its last value.
    json object = json::object();
    for (const auto& [key, value] : params) object[key] = value;
    return object;
}

}  // namespace

void LocalAnalytics::setUserId(std::string_view userId) {
    recordIdentity(analyticsService, userId);
}

void LocalAnalytics::logEvent(std::string_view name, const Params& params) {
    json object = json::object();
    for (const auto& [key, value] : params) {
        // The visit keeps the type that the value holds, so a number is logged as a JSON number
        // and not as text.
        object[key] = std::visit([](const auto& held) { return json(held); }, value);
    }
    eventLog().record(analyticsService, name, object);
}

void LocalAttribution::start(const Options& options) {
    debug_ = options.debug;
    recordIdentity(attributionService, options.customerUserId);
    // Reachability is read when the posted task runs, not when `start` is called, so a device that
    // went offline in between gets the failure.
    dispatcher().post(this, [this] {
        if (device().reachable()) {
            conversionDataReceived.raise({{"af_status", "Organic"}});
        } else {
            conversionDataFailed.raise(offlineError);
        }
    });
}

std::string LocalAttribution::installId() {
    return lastingToken("attributionInstallId");
}

void LocalAttribution::sendEvent(std::string_view name, const Params& params) {
    eventLog().record(attributionService, name, objectOf(params));
}

void LocalAttribution::logAdRevenue(const AdRevenue& revenue) {
    json params = objectOf(revenue.params);
    // The revenue's own fields are set after its params, so they win: a param named "currency" is
    // overwritten by `revenue.currency`.
    params["monetizationNetwork"] = revenue.monetizationNetwork;
    params["mediationNetwork"] = revenue.mediationNetwork;
    params["currency"] = revenue.currency;
    params["revenue"] = revenue.amount;
    eventLog().record(attributionService, "ad_revenue", params);
}

void LocalAttribution::debugLog(std::string_view line) {
    // The flag is false until `start` sets it, so lines that come earlier are dropped.
    if (debug_) logInfo("Attribution: {}", line);
}

void LocalCrashReporter::setUserId(std::string_view userId) {
    recordIdentity(crashService, userId);
}

void LocalCrashReporter::setCustomKey(std::string_view key, std::string_view value) {
    eventLog().record(crashService, "custom_key", {{"key", key}, {"value", value}});
}

void LocalCrashReporter::log(std::string_view line) {
    eventLog().record(crashService, "log", {{"line", line}});
}

void LocalCrashReporter::logException(const std::exception& exception) {
    eventLog().record(crashService, "exception", {{"message", exception.what()}});
}

}  // namespace pellora::platform
