#include "platform/net/Url.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/core/Strings.h"

namespace pellora::platform {

namespace {

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isAlphanumericOr(std::string_view others, char c) {
    return isLetter(c) || (c >= '0' && c <= '9') || others.find(c) != others.npos;
}

/// Empty if the text has none, or holds control characters.
std::string_view schemeOf(std::string_view text) {
    const size_t colon = text.find(':');
    if (colon == text.npos || !isLetter(text.front())) return {};
    if (std::ranges::any_of(text, [](unsigned char c) { return c < ' '; })) return {};
    const std::string_view scheme = text.substr(0, colon);
    return std::ranges::all_of(scheme, [](char c) { return isAlphanumericOr("+-.", c); }) ? scheme : "";
}

}  // namespace

bool isWebUrl(std::string_view text) {
    const std::string_view scheme = schemeOf(text);
    if (!equalsIgnoreCase(scheme, "http") && !equalsIgnoreCase(scheme, "https")) return false;
    const std::string_view rest = text.substr(scheme.size());
    return rest.starts_with("://") && rest != "://";
}

bool isLink(std::string_view text) {
    const std::string_view scheme = schemeOf(text);
    return !scheme.empty() && !equalsIgnoreCase(scheme, "file");
}

std::string escapeUrl(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        if (isAlphanumericOr("-._~", c)) {
            escaped += c;
        } else {
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return escaped;
}

}  // namespace pellora::platform
