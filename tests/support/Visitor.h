// A client of the game server's public port, at a loopback address of its own.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

#include <arpa/inet.h>
#include <curl/curl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace pellora {

/// Linux answers on every address of 127.0.0.0/8, so each visitor can come from an address of its own, and
/// nginx and the server limit it apart from the others. A visitor keeps its connection between requests, as a
/// game does.
class Visitor {
public:
    struct Answer {
        /// 0 when no HTTP answer came.
        long status = 0;
        std::string body;
        /// What libcurl says went wrong, if anything.
        std::string failure;
    };

    Visitor(std::string address, int port, std::string certificate)
        : address_(std::move(address)), port_(port), certificate_(std::move(certificate)) {
        curl_easy_setopt(curl_.get(), CURLOPT_INTERFACE, ("host!" + address_).c_str());
        curl_easy_setopt(curl_.get(), CURLOPT_CAINFO, certificate_.c_str());
        curl_easy_setopt(curl_.get(), CURLOPT_TIMEOUT_MS, 20'000L);
        curl_easy_setopt(curl_.get(), CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl_.get(), CURLOPT_HTTP_VERSION, CURL_HTTP_VERSION_1_1);
        curl_easy_setopt(curl_.get(), CURLOPT_WRITEFUNCTION, &Visitor::collect);
        curl_easy_setopt(curl_.get(), CURLOPT_WRITEDATA, &answer_.body);
        headers_ = curl_slist_append(headers_, "Content-Type: application/json");
        curl_easy_setopt(curl_.get(), CURLOPT_HTTPHEADER, headers_);
    }
    Visitor(const Visitor&) = delete;
    Visitor& operator=(const Visitor&) = delete;
    ~Visitor() { curl_slist_free_all(headers_); }

    const std::string& address() const { return address_; }

    /// `path` starts with a slash; `method` other than POST sends no body.
    Answer request(const std::string& path, const std::string& body, const std::string& method = "POST") {
        answer_ = {};
        const std::string url = "https://127.0.0.1:" + std::to_string(port_) + path;
        curl_easy_setopt(curl_.get(), CURLOPT_URL, url.c_str());
        if (method == "POST") {
            curl_easy_setopt(curl_.get(), CURLOPT_CUSTOMREQUEST, nullptr);
            curl_easy_setopt(curl_.get(), CURLOPT_POSTFIELDS, body.data());
            curl_easy_setopt(curl_.get(), CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
        } else {
            curl_easy_setopt(curl_.get(), CURLOPT_HTTPGET, 1L);
            curl_easy_setopt(curl_.get(), CURLOPT_CUSTOMREQUEST, method.c_str());
        }
        const CURLcode result = curl_easy_perform(curl_.get());
        if (result != CURLE_OK) answer_.failure = curl_easy_strerror(result);
        curl_easy_getinfo(curl_.get(), CURLINFO_RESPONSE_CODE, &answer_.status);
        return answer_;
    }

    Answer post(const std::string& path, const std::string& body) { return request(path, body); }

    /// A plain TCP connection from this visitor's address, or -1.
    int connectTcp() const {
        const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in from{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {}, .sin_zero = {}};
        inet_pton(AF_INET, address_.c_str(), &from.sin_addr);
        sockaddr_in to{.sin_family = AF_INET,
                       .sin_port = htons(static_cast<uint16_t>(port_)),
                       .sin_addr = {htonl(INADDR_LOOPBACK)},
                       .sin_zero = {}};
        if (bind(socket, reinterpret_cast<sockaddr*>(&from), sizeof from) != 0 ||
            connect(socket, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0) {
            close(socket);
            return -1;
        }
        const int on = 1;
        setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        return socket;
    }

    /// Sends `bytes` on a connection of its own, in pieces of `piece` bytes `pause` apart, over TLS or not,
    /// and gives all that came back until the other side closed; nothing if `patience` ran out first.
    std::optional<std::string> exchange(const std::string& bytes, bool overTls, size_t piece = 1 << 20,
                                        std::chrono::milliseconds pause = {},
                                        std::chrono::milliseconds patience = std::chrono::seconds(20)) const {
        const int socket = connectTcp();
        if (socket < 0) return std::nullopt;
        std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context(SSL_CTX_new(TLS_client_method()),
                                                                  SSL_CTX_free);
        std::unique_ptr<SSL, decltype(&SSL_free)> tls(nullptr, SSL_free);
        if (overTls) {
            SSL_CTX_load_verify_locations(context.get(), certificate_.c_str(), nullptr);
            SSL_CTX_set_verify(context.get(), SSL_VERIFY_PEER, nullptr);
            tls.reset(SSL_new(context.get()));
            SSL_set_fd(tls.get(), socket);
            if (SSL_connect(tls.get()) != 1) {
                close(socket);
                return "";
            }
        }
        const auto send = [&](const char* data, size_t size) {
            return overTls ? SSL_write(tls.get(), data, static_cast<int>(size)) > 0
                           : ::send(socket, data, size, MSG_NOSIGNAL) > 0;
        };
        for (size_t at = 0; at < bytes.size(); at += piece) {
            if (!send(bytes.data() + at, std::min(piece, bytes.size() - at))) break;
            if (pause.count() > 0 && at + piece < bytes.size()) std::this_thread::sleep_for(pause);
        }
        std::optional<std::string> received = "";
        const auto until = std::chrono::steady_clock::now() + patience;
        char buffer[4096];
        while (true) {
            if (std::chrono::steady_clock::now() >= until) {
                received.reset();
                break;
            }
            pollfd ready{.fd = socket, .events = POLLIN, .revents = 0};
            if ((!overTls || SSL_pending(tls.get()) == 0) && poll(&ready, 1, 100) == 0) continue;
            const long got = overTls ? SSL_read(tls.get(), buffer, sizeof buffer)
                                     : ::recv(socket, buffer, sizeof buffer, 0);
            if (got <= 0) break;
            received->append(buffer, static_cast<size_t>(got));
        }
        close(socket);
        return received;
    }

private:
    static size_t collect(char* data, size_t size, size_t count, void* body) {
        static_cast<std::string*>(body)->append(data, size * count);
        return size * count;
    }

    std::string address_;
    int port_;
    std::string certificate_;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl_{curl_easy_init(), curl_easy_cleanup};
    curl_slist* headers_ = nullptr;
    Answer answer_;
};

}  // namespace pellora
