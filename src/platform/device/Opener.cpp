#include "platform/device/Opener.h"

#include <fmt/core.h>

#include "platform/net/Url.h"

namespace pellora::platform {

bool Opener::mail(std::string_view address, std::string_view subject, std::string_view body) {
    if (address.empty()) return open("");
    return open(fmt::format("mailto:{}?subject={}&body={}", address, escapeUrl(subject), escapeUrl(body)));
}

}  // namespace pellora::platform
