// Checking and escaping addresses.
#pragma once

#include <string>
#include <string_view>

struct sockaddr;

namespace pellora::platform {

/// Whether the text is an http:// or https:// address.
bool isWebUrl(std::string_view text);

/// Whether the text starts with a scheme ("https:", "mailto:", an app's own) and names no local file.
bool isLink(std::string_view text);

/// Whether `url` has the scheme, host and port of `base`, and a path that starts with that of `base`.
bool isUnder(std::string_view url, std::string_view base);

/// Whether an IPv4 or IPv6 address may belong to somebody on the internet: not this machine, a private or
/// link-local network, a shared or reserved range, or a multicast group.
bool isPublicAddress(const sockaddr& address);

/// Percent-encodes every byte but letters, digits and "-._~"; a blank becomes "%20".
std::string escapeUrl(std::string_view text);

}  // namespace pellora::platform
