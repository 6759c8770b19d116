#include "platform/net/Url.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include <curl/curl.h>
#include <fmt/core.h>
#include <netinet/in.h>
#include <sys/socket.h>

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

struct UrlParts {
    std::string scheme, host, port, path;
};

std::optional<UrlParts> partsOf(std::string_view url) {
    const std::unique_ptr<CURLU, void (*)(CURLU*)> parsed(curl_url(), curl_url_cleanup);
    if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, std::string(url).c_str(), 0) != CURLUE_OK) {
        return std::nullopt;
    }
    const auto part = [&](CURLUPart which, unsigned flags) -> std::optional<std::string> {
        char* text = nullptr;
        if (curl_url_get(parsed.get(), which, &text, flags) != CURLUE_OK) return std::nullopt;
        std::string copy(text);
        curl_free(text);
        return copy;
    };
    auto scheme = part(CURLUPART_SCHEME, 0);
    auto host = part(CURLUPART_HOST, 0);
    auto port = part(CURLUPART_PORT, CURLU_DEFAULT_PORT);
    auto path = part(CURLUPART_PATH, 0);
    if (!scheme || !host || !port || !path) return std::nullopt;
    return UrlParts{std::move(*scheme), std::move(*host), std::move(*port), std::move(*path)};
}

/// An IPv4 range: the address's top `bits` equal those of `start`.
struct Range4 {
    std::uint32_t start;
    int bits;

    bool holds(std::uint32_t address) const { return (address ^ start) >> (32 - bits) == 0; }
};

constexpr std::uint32_t ipv4(unsigned a, unsigned b, unsigned c, unsigned d) {
    return a << 24 | b << 16 | c << 8 | d;
}

constexpr Range4 unreachable4[] = {
    {ipv4(0, 0, 0, 0), 8},        // "this network"
    {ipv4(10, 0, 0, 0), 8},       // private
    {ipv4(100, 64, 0, 0), 10},    // shared by carriers
    {ipv4(127, 0, 0, 0), 8},      // this machine
    {ipv4(169, 254, 0, 0), 16},   // link-local, cloud metadata
    {ipv4(172, 16, 0, 0), 12},    // private
    {ipv4(192, 0, 0, 0), 24},     // protocol assignments
    {ipv4(192, 0, 2, 0), 24},     // documentation
    {ipv4(192, 88, 99, 0), 24},   // relays
    {ipv4(192, 168, 0, 0), 16},   // private
    {ipv4(198, 18, 0, 0), 15},    // benchmarking
    {ipv4(198, 51, 100, 0), 24},  // documentation
    {ipv4(203, 0, 113, 0), 24},   // documentation
    {ipv4(224, 0, 0, 0), 3},      // multicast, reserved and broadcast
};

bool isPublic4(std::uint32_t address) {
    return std::ranges::none_of(unreachable4, [&](const Range4& range) { return range.holds(address); });
}

bool isPublic6(const std::array<std::uint8_t, 16>& bytes) {
    const auto startsWith = [&](std::initializer_list<std::uint8_t> prefix) {
        return std::equal(prefix.begin(), prefix.end(), bytes.begin());
    };
    const auto embedded4 = [&] { return ipv4(bytes[12], bytes[13], bytes[14], bytes[15]); };
    // ::/96 holds "::", "::1" and the old IPv4-compatible form; ::ffff:0:0/96 is IPv4 mapped.
    if (startsWith({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})) return false;
    if (startsWith({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff})) return isPublic4(embedded4());
    // 64:ff9b::/96 reaches IPv4 through a translator.
    if (startsWith({0, 0x64, 0xff, 0x9b, 0, 0, 0, 0, 0, 0, 0, 0})) return isPublic4(embedded4());
    const std::uint8_t first = bytes[0];
    if ((first & 0xfe) == 0xfc) return false;                   // fc00::/7, unique local
    if (first == 0xfe && (bytes[1] & 0xc0) != 0) return false;  // fe80::/10 link-local, fec0::/10
    if (first == 0xff) return false;                            // multicast
    if (startsWith({0x20, 0x01, 0x0d, 0xb8})) return false;     // documentation
    return true;
}

}  // namespace

bool isUnder(std::string_view url, std::string_view base) {
    const std::optional<UrlParts> address = partsOf(url);
    const std::optional<UrlParts> root = partsOf(base);
    return address && root && equalsIgnoreCase(address->scheme, root->scheme) &&
           equalsIgnoreCase(address->host, root->host) && address->port == root->port &&
           address->path.starts_with(root->path);
}

bool isPublicAddress(const sockaddr& address) {
    if (address.sa_family == AF_INET) {
        const auto& ip = reinterpret_cast<const sockaddr_in&>(address);
        return isPublic4(ntohl(ip.sin_addr.s_addr));
    }
    if (address.sa_family == AF_INET6) {
        const auto& ip = reinterpret_cast<const sockaddr_in6&>(address);
        std::array<std::uint8_t, 16> bytes{};
        std::copy_n(ip.sin6_addr.s6_addr, bytes.size(), bytes.begin());
        return isPublic6(bytes);
    }
    return false;
}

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
