// What the sample ads of all formats share.
#pragma once

#include <optional>
#include <string>

#include "platform/SystemOverlay.h"

namespace pellora::platform {

struct SampleNetwork {
    static constexpr const char* name = "Sample";

    /// The error code that a load would end with now; none if it would succeed.
    std::optional<std::string> whyNoAd() const;
    /// A line for the log, when that is verbose.
    void trace(std::string_view format, std::string_view happening) const;

    bool initialized = false;
    bool verbose = false;
    /// The full-screen ad or dialog that is up. There is never more than one.
    Handle<SystemOverlay> overlay;
    /// The advertisers take turns.
    int nextAdvert = 0;
};

}  // namespace pellora::platform
