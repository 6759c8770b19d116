// The HTTP side of the server: reads each request's body within its limits, hands it to the service and
// sends the answer back.
//
// libmicrohttpd does the HTTP: a small, long-kept GNU library that parses HTTP/1.1 with keep-alive on a few
// epoll threads, and limits connections, per-address connections and idle time itself. A request that waits
// for the database is suspended, so the HTTP threads never block on it.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "server/Config.h"
#include "server/Service.h"

struct MHD_Daemon;
struct MHD_Connection;

namespace pellora::server {

/// Largest body that a request may carry.
inline constexpr std::size_t largestBody = 16 * 1024;

class HttpFront {
public:
    /// Starts listening; throws `std::runtime_error` when it cannot.
    HttpFront(const Config& config, Service& service);
    /// Hangs up on every connection that is left.
    ~HttpFront();
    HttpFront(const HttpFront&) = delete;
    HttpFront& operator=(const HttpFront&) = delete;

    std::uint16_t port() const { return port_; }

    /// Takes no new connection; those that are open go on.
    void stopAccepting();
    /// Waits until no request is with the database any more, for at most `limit`.
    void drain(std::chrono::milliseconds limit);

    struct Exchange;

private:
    void listen(const Config& config);
    /// The player's address: the proxy's word for it when the peer is a trusted proxy.
    std::string addressOf(MHD_Connection* connection) const;
    int access(MHD_Connection* connection, const char* url, const char* method, const char* data,
               std::size_t* size, void** context);
    int begin(MHD_Connection* connection, const char* url, const char* method, Exchange& exchange);
    int dispatch(MHD_Connection* connection, Exchange& exchange, void* context);
    /// With the exchange's lock held.
    int sendAnswer(MHD_Connection* connection, Exchange& exchange);

    const Config& config_;
    Service& service_;
    int socket_ = -1;
    std::uint16_t port_ = 0;
    MHD_Daemon* daemon_ = nullptr;
    std::atomic<int> inFlight_{0};
};

}  // namespace pellora::server
