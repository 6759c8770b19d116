#include "platform/device/Opener.h"

#include <fmt/core.h>

#include "platform/net/Url.h"

namespace pellora::platform {

void Opener::mail(std::string_view address, std::string_view subject, std::string_view body) {
    if (address.empty()) return open("");
    open(fmt::format("mailto:{}?subject={}&body={}", address, escapeUrl(subject), escapeUrl(body)));
}

}  // namespace pellora::platform
