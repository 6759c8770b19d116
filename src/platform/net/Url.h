// Checking and escaping addresses.
#pragma once

#include <string>
#include <string_view>

namespace pellora::platform {

/// Whether the text is an http:// or https:// address.
bool isWebUrl(std::string_view text);

/// Whether the text starts with a scheme ("https:", "mailto:", an app's own) and names no local file.
bool isLink(std::string_view text);

/// Percent-encodes every byte but letters, digits and "-._~"; a blank becomes "%20".
std::string escapeUrl(std::string_view text);

}  // namespace pellora::platform
