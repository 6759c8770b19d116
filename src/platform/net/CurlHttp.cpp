#include "platform/net/CurlHttp.h"

#include <algorithm>
#include <mutex>

#include <curl/curl.h>
#include <fmt/core.h>
#include <sys/socket.h>

#include "engine/core/Strings.h"
#include "platform/Settings.h"
#include "platform/device/Device.h"
#include "platform/net/Url.h"

namespace pellora::platform {

namespace {

constexpr long maxRedirects = 5;
/// The longest that a transfer goes on after it is no longer wanted.
constexpr int pollMilliseconds = 20;

/// One request, carried out on the calling thread.
class Transfer {
public:
    Transfer(const HttpRequest& request, const HttpReach& reach) : sizeLimit_(request.sizeLimit) {
        // To libcurl, a limit of 0 means none.
        const long milliseconds = std::max(1L, static_cast<long>(request.timeLimitSeconds * 1000));
        curl_easy_setopt(easy_, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, maxRedirects);
        curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS, milliseconds);
        curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
        // Without this, breaking off waits for a name lookup that hangs.
        curl_easy_setopt(easy_, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(easy_, CURLOPT_ACCEPT_ENCODING, "");
        curl_easy_setopt(easy_, CURLOPT_USERAGENT, fmt::format("Pellora/{}", appVersion()).c_str());
        curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &Transfer::receive);
        curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
        if (!reach.certificates.empty()) {
            curl_blob certificates{.data = const_cast<char*>(reach.certificates.data()),
                                   .len = reach.certificates.size(),
                                   .flags = CURL_BLOB_COPY};
            curl_easy_setopt(easy_, CURLOPT_CAINFO_BLOB, &certificates);
        }
        if (request.fromStranger) guard(reach.strangersMayConnect);
        curl_multi_add_handle(multi_, easy_);
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    ~Transfer() {
        curl_multi_remove_handle(multi_, easy_);
        curl_easy_cleanup(easy_);
        curl_multi_cleanup(multi_);
    }

    HttpResponse run(const std::function<bool()>& wanted) {
        while (wanted()) {
            int count = 0;
            const CURLMcode status = curl_multi_perform(multi_, &count);
            if (status != CURLM_OK) return {.error = curl_multi_strerror(status)};
            if (const CURLMsg* end = curl_multi_info_read(multi_, &count)) return response(end->data.result);
            curl_multi_poll(multi_, nullptr, 0, pollMilliseconds, nullptr);
        }
        return {.error = "Cancelled"};
    }

private:
    void guard(const std::function<bool(const sockaddr&)>& mayConnect) {
        mayConnect_ = &mayConnect;
        curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "https");
        curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, "https");
        curl_easy_setopt(easy_, CURLOPT_PROXY, "");
        curl_easy_setopt(easy_, CURLOPT_OPENSOCKETFUNCTION, &Transfer::openSocket);
        curl_easy_setopt(easy_, CURLOPT_OPENSOCKETDATA, this);
    }

    /// Every connection, also those of redirects, starts here with the address that the name led to.
    static curl_socket_t openSocket(void* context, curlsocktype /*purpose*/, curl_sockaddr* address) {
        auto& transfer = *static_cast<Transfer*>(context);
        if (!(*transfer.mayConnect_)(address->addr)) {
            transfer.refused_ = true;
            return CURL_SOCKET_BAD;
        }
        return socket(address->family, address->socktype | SOCK_CLOEXEC, address->protocol);
    }

    static size_t receive(char* bytes, size_t /*always 1*/, size_t count, void* context) {
        auto& transfer = *static_cast<Transfer*>(context);
        transfer.tooLarge_ = transfer.body_.size() + count > transfer.sizeLimit_;
        if (transfer.tooLarge_) return CURL_WRITEFUNC_ERROR;
        transfer.body_.append(bytes, count);
        return count;
    }

    HttpResponse response(CURLcode result) {
        long code = 0;
        curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &code);
        const int status = static_cast<int>(code);
        if (tooLarge_) return {.status = status, .error = "The answer is too large"};
        if (refused_ && result == CURLE_COULDNT_CONNECT) {
            return {.status = status, .error = "The address is on this machine or a private network"};
        }
        if (result != CURLE_OK) return {.status = status, .error = curl_easy_strerror(result)};
        const bool success = status / 100 == 2;
        return {status, std::move(body_), success ? "" : fmt::format("HTTP status {}", status)};
    }

    CURLM* multi_ = curl_multi_init();
    CURL* easy_ = curl_easy_init();
    size_t sizeLimit_;
    std::string body_;
    bool tooLarge_ = false;
    const std::function<bool(const sockaddr&)>* mayConnect_ = nullptr;
    bool refused_ = false;
};

void startLibrary() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

HttpCall CurlHttp::get(HttpRequest request, Lifetime owner, Callback answer) {
    HttpCall call;
    auto fetch = [this, call, request = std::move(request), online = settings().online]() -> HttpResponse {
        if (!online) return {.error = "There is no internet connection"};
        if (!isWebUrl(request.url)) return {.error = "Not an http or https address"};
        if (request.fromStranger &&
            !equalsIgnoreCase(std::string_view(request.url).substr(0, 8), "https://")) {
            return {.error = "Not an https address"};
        }
        startLibrary();
        return Transfer(request, reach_).run([&] { return !call.cancelled() && !workers_.stopping(); });
    };
    workers_.run(std::move(owner), std::move(fetch),
                 [call, answer = std::move(answer)](HttpResponse response) {
                     if (!call.cancelled()) answer(std::move(response));
                 });
    return call;
}

}  // namespace pellora::platform
