/*
 * Decides whether a sample load can succeed. The first obstacle found names the error, so an
 * offline device that is not yet initialized reports NotInitialized, not NoNetwork.
 */
#include "platform/ads/SampleNetwork.h"

#include "engine/core/Log.h"
#include "platform/Settings.h"
#include "platform/device/Device.h"

namespace pellora::platform {

std::optional<std::string> SampleNetwork::whyNoAd() const {
    if (!initialized) return "NotInitialized";
    if (!device().reachable()) return "NoNetwork";
    if (!settings().adFill) return "NoFill";
    return std::nullopt;
}

void SampleNetwork::trace(std::string_view format, std::string_view happening) const {
    if (verbose) logInfo("Sample ads: {}: {}", format, happening);
}

}  // namespace pellora::platform
