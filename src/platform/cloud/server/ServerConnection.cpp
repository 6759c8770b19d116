/*
 * Sends JSON requests to the game server one at a time through libcurl and reports failures as
 * exceptions whose texts are written for the player. A post checks the address and the deadline,
 * sets up the easy handle, drives it through the multi handle in short waits, then judges the
 * outcome in a fixed order: time, size, transport, status, JSON. The answer arrives through a
 * callback that runs during those waits, so the answer buffer and the too-large flag are shared by
 * the two and cleared at the start of each transfer.
 */
#include "platform/cloud/server/ServerConnection.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>

#include <curl/curl.h>
#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/core/Strings.h"
#include "platform/cloud/sql/Documents.h"
#include "platform/device/Device.h"

namespace pellora::platform {

namespace {

/// A board of a hundred rows with long picture addresses stays far below this.
constexpr size_t longestAnswer = 4 << 20;
/// The longest that a request goes on after its deadline.
constexpr int pollMilliseconds = 20;

struct Address {
    std::string scheme, host;
};

std::optional<Address> addressOf(std::string_view url) {
    const std::unique_ptr<CURLU, void (*)(CURLU*)> parsed(curl_url(), curl_url_cleanup);
    if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, std::string(url).c_str(), 0) != CURLUE_OK) {
        return std::nullopt;
    }
    // libcurl reports an absent part as an error, so nothing here also means that the address
    // lacks the part. The text is allocated by libcurl and has to go back through `curl_free`,
    // hence the copy.
    const auto part = [&](CURLUPart which) -> std::optional<std::string> {
        char* text = nullptr;
        if (curl_url_get(parsed.get(), which, &text, 0) != CURLUE_OK) return std::nullopt;
        std::string copy(text);
        curl_free(text);
        return copy;
    };
    const auto scheme = part(CURLUPART_SCHEME);
    const auto host = part(CURLUPART_HOST);
    if (!scheme || !host) return std::nullopt;
    // A login or a query in the address would be sent along with every request.
    if (part(CURLUPART_USER) || part(CURLUPART_PASSWORD) || part(CURLUPART_QUERY) ||
        part(CURLUPART_FRAGMENT)) {
        return std::nullopt;
    }
    return Address{toLower(*scheme), toLower(*host)};
}

bool isLoopbackHost(const std::string& host) {
    if (host == "localhost" || host == "[::1]") return true;
    unsigned a = 0, b = 0, c = 0, d = 0;
    char end = 0;
    return std::sscanf(host.c_str(), "%u.%u.%u.%u%c", &a, &b, &c, &d, &end) == 4 && a == 127 && b < 256 &&
           c < 256 && d < 256;
}

bool isPlainLoopback(std::string_view url) {
    const std::optional<Address> address = addressOf(url);
    return address && address->scheme == "http" && isLoopbackHost(address->host);
}

/// What a status that is not 200 means to the player's game. The server's text is left out: it is the
/// server's to log.
std::string statusText(long status) {
    // Redirects are not followed, so a 302 ends up in the default case too and is told by its
    // number.
    switch (status) {
        case 401: return "The game server does not know this player's secret";
        case 408:
        case 504: return "The game server did not answer in time";
        case 413: return "The request is too large for the game server";
        case 429:
        case 503: return "The game server is busy; try again later";
        case 400: return "The game server refused the request";
        default: return fmt::format("The game server answered with HTTP status {}", status);
    }
}

// libcurl's global setup has to come before its handles are made, and must not run on two threads
// at once when several connections are constructed.
void startLibrary() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

bool isGameServerUrl(std::string_view url) {
    const std::optional<Address> address = addressOf(url);
    if (!address || address->host.empty()) return false;
    return address->scheme == "https" || (address->scheme == "http" && isLoopbackHost(address->host));
}

ServerConnection::ServerConnection(std::string url, std::string certificates)
    : url_(std::move(url)), certificates_(std::move(certificates)) {
    startLibrary();
    multi_ = curl_multi_init();
    easy_ = curl_easy_init();
    while (url_.ends_with('/')) url_.pop_back();
}

ServerConnection::~ServerConnection() {
    curl_easy_cleanup(easy_);
    curl_multi_cleanup(multi_);
}

// May be called many times for one answer. The size is checked before the bytes are added, so the
// buffer stays within 4194304 bytes, counted after libcurl has unpacked a compressed answer. The
// error value makes libcurl end the transfer, and the flag lets `post` tell why.
size_t ServerConnection::receive(char* bytes, size_t /*always 1*/, size_t count, void* context) {
    auto& connection = *static_cast<ServerConnection*>(context);
    connection.tooLarge_ = connection.answer_.size() + count > longestAnswer;
    if (connection.tooLarge_) return CURL_WRITEFUNC_ERROR;
    connection.answer_.append(bytes, count);
    return count;
}

nlohmann::json ServerConnection::post(std::string_view operation, const nlohmann::json& body,
                                      const Deadline& deadline) {
    if (!isGameServerUrl(url_)) throw std::runtime_error("The game server's address is not an https:// one");
    if (deadline.passed()) throw std::runtime_error("The game server did not answer in time");

    const std::string address = fmt::format("{}/v1/{}", url_, operation);
    const std::string text = bodyText(body);
    const bool plain = isPlainLoopback(url_);
    const auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(deadline.left()).count();
    const std::unique_ptr<curl_slist, void (*)(curl_slist*)> headers(
        curl_slist_append(curl_slist_append(nullptr, "Content-Type: application/json"),
                          "Accept: application/json"),
        curl_slist_free_all);

    // The same handle keeps its connection from one request to the next.
    curl_easy_reset(easy_);
    curl_easy_setopt(easy_, CURLOPT_URL, address.c_str());
    // Limits libcurl to the one scheme that the address check has allowed.
    curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, plain ? "http" : "https");
    curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYHOST, 2L);
    // An empty proxy also overrides one from the environment, which would carry the unencrypted
    // request off this machine.
    if (plain) curl_easy_setopt(easy_, CURLOPT_PROXY, "");
    curl_easy_setopt(easy_, CURLOPT_POST, 1L);
    // libcurl keeps only a pointer to the body, and likewise to the header list, so `text` and
    // `headers` must live until the handle is removed below.
    curl_easy_setopt(easy_, CURLOPT_POSTFIELDS, text.data());
    curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(text.size()));
    curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headers.get());
    // Zero would mean no limit to libcurl. With 0.4 ms left the cast gives 0, which is raised to
    // 1.
    curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS, std::max<long>(1, static_cast<long>(milliseconds)));
    // Keeps libcurl from using signals for its timeouts, which does not go well with several
    // threads.
    curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy_, CURLOPT_QUICK_EXIT, 1L);
    // The empty text offers every compression that this libcurl supports.
    curl_easy_setopt(easy_, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy_, CURLOPT_USERAGENT, fmt::format("Pellora/{}", appVersion()).c_str());
    curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &ServerConnection::receive);
    curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
    if (!certificates_.empty()) {
        curl_blob trusted{.data = certificates_.data(), .len = certificates_.size(), .flags = CURL_BLOB_COPY};
        curl_easy_setopt(easy_, CURLOPT_CAINFO_BLOB, &trusted);
    }
    // Resetting the handle does not touch these two; bytes of the last answer would otherwise
    // stand in front of this one.
    answer_.clear();
    tooLarge_ = false;

    curl_multi_add_handle(multi_, easy_);
    std::optional<CURLcode> result;
    // The poll returns early when the socket has something to do and after 20 ms at the latest, so
    // the deadline is looked at that often. Leaving the loop without a result means that the
    // transfer was given up.
    while (!result && !deadline.passed()) {
        int running = 0;
        if (curl_multi_perform(multi_, &running) != CURLM_OK) break;
        if (const CURLMsg* end = curl_multi_info_read(multi_, &running)) {
            result = end->data.result;
            break;
        }
        curl_multi_poll(multi_, nullptr, 0, pollMilliseconds, nullptr);
    }
    // Needed after every outcome: a handle that is still attached could not be added for the next
    // post, and removing an unfinished transfer ends it.
    curl_multi_remove_handle(multi_, easy_);

    if (!result || *result == CURLE_OPERATION_TIMEDOUT) {
        throw std::runtime_error("The game server did not answer in time");
    }
    // Comes before the general case, because an answer cut off by `receive` also ends with a
    // libcurl error and would read as a server that cannot be reached.
    if (tooLarge_) throw std::runtime_error("The game server's answer is too large");
    if (*result != CURLE_OK) {
        throw std::runtime_error(
            fmt::format("The game server cannot be reached: {}", curl_easy_strerror(*result)));
    }
    long status = 0;
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    if (status != 200) throw std::runtime_error(statusText(status));
    // With exceptions off, malformed text gives a discarded value, which is no object either, so
    // one check covers both and no parser message can quote the answer.
    nlohmann::json answer = nlohmann::json::parse(answer_, nullptr, false);
    if (!answer.is_object()) throw std::runtime_error("The game server's answer is not a JSON object");
    return answer;
}

}  // namespace pellora::platform
