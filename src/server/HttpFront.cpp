/*
 * Takes HTTP requests on libmicrohttpd's threads, passes them to the service and sends back what
 * it answers. Each request has one Exchange: begin checks path, method and declared length, access
 * gathers the body, and dispatch hands the request over and suspends the connection until the
 * service's callback resumes it. That callback may run on another thread, even before dispatch has
 * suspended anything, so the mutex in the Exchange settles which side sends the answer on its way.
 * To shut down, stop accepting first, then drain, then destroy the object.
 */
#include "server/HttpFront.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>

#include <arpa/inet.h>
#include <fmt/core.h>
#include <microhttpd.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "server/FailureLog.h"

namespace pellora::server {

namespace {

constexpr std::string_view prefix = "/v1/";

/// The answers that an operator watches for, each a kind of its own in the log.
void logRefusal(const Answer& answer) {
    const bool watched = answer.status == 408 || answer.status == 413 || answer.status == 429 ||
                         answer.status == 503 || answer.status == 504;
    // The texts are the server's own, and quote nothing of the request.
    if (watched) logFailure(fmt::format("answered {}", answer.status), answer.body.value("error", ""));
}

MHD_Result send(MHD_Connection* connection, const Answer& answer) {
    logRefusal(answer);
    // A non-empty text goes out as it stands. Otherwise the JSON is dumped with invalid UTF-8
    // replaced, since the default handler would throw on it.
    const std::string body = answer.text.empty()
                                 ? answer.body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)
                                 : answer.text;
    // The library sends after this function has returned and body is gone, so it must take a copy.
    MHD_Response* response =
        MHD_create_response_from_buffer(body.size(), const_cast<char*>(body.data()), MHD_RESPMEM_MUST_COPY);
    MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, "application/json");
    if (answer.retryAfter.count() > 0)
        MHD_add_response_header(response, MHD_HTTP_HEADER_RETRY_AFTER,
                                std::to_string(answer.retryAfter.count()).c_str());
    if (answer.status == MHD_HTTP_METHOD_NOT_ALLOWED)
        MHD_add_response_header(response, MHD_HTTP_HEADER_ALLOW, "POST");
    const MHD_Result queued = MHD_queue_response(connection, answer.status, response);
    // Queueing takes a reference of its own; this gives up only ours.
    MHD_destroy_response(response);
    return queued;
}

/// An IPv6 player may hold a whole /64, so that is what a budget counts; an IPv4 address inside IPv6 counts
/// as itself.
std::string budgetKey(const sockaddr* address) {
    std::array<char, INET6_ADDRSTRLEN> text{};
    if (address->sa_family == AF_INET) {
        inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(address)->sin_addr, text.data(),
                  text.size());
        return text.data();
    }
    if (address->sa_family != AF_INET6) return "unknown";
    in6_addr bytes = reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr;
    if (IN6_IS_ADDR_V4MAPPED(&bytes)) {
        inet_ntop(AF_INET, bytes.s6_addr + 12, text.data(), text.size());
        return text.data();
    }
    // Clearing the last eight bytes gives all addresses that share the first 64 bits one key.
    std::fill(bytes.s6_addr + 8, bytes.s6_addr + 16, 0);
    inet_ntop(AF_INET6, &bytes, text.data(), text.size());
    return std::string(text.data()) + "/64";
}

/// The peer's address as the proxies are listed, and parsed.
std::optional<sockaddr_storage> parseAddress(const std::string& text) {
    sockaddr_storage address{};
    auto* four = reinterpret_cast<sockaddr_in*>(&address);
    auto* six = reinterpret_cast<sockaddr_in6*>(&address);
    // Only numeric addresses parse: a host name, or an address with a port after it, gives
    // nullopt. The port stays 0 for listen to fill in.
    if (inet_pton(AF_INET, text.c_str(), &four->sin_addr) == 1) {
        four->sin_family = AF_INET;
        return address;
    }
    if (inet_pton(AF_INET6, text.c_str(), &six->sin6_addr) == 1) {
        six->sin6_family = AF_INET6;
        return address;
    }
    return std::nullopt;
}

// The whole address, without the /64 grouping of budgetKey. It is compared as text with the
// trusted proxies, so those must be spelled as inet_ntop writes them. An IPv4 address inside IPv6
// keeps its IPv6 form here.
std::string plainText(const sockaddr* address) {
    std::array<char, INET6_ADDRSTRLEN> text{};
    if (address->sa_family == AF_INET)
        inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(address)->sin_addr, text.data(),
                  text.size());
    else if (address->sa_family == AF_INET6)
        inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr, text.data(),
                  text.size());
    return text.data();
}

}  // namespace

/// One request, from its headers to its answer. Shared with the worker that answers it.
struct HttpFront::Exchange {
    // The body's time limit runs from here, which is when the headers are in.
    Clock::time_point started = Clock::now();
    std::string operation;
    std::string body;
    // Empty when the request has no Content-Length, as with a chunked body.
    std::optional<std::size_t> declared;
    /// Decided before the body was read whole; the rest of the body is thrown away.
    std::optional<Answer> early;

    // Guards the answer and the two flags below it, which the HTTP thread and the service's
    // callback both use.
    std::mutex mutex;
    std::optional<Answer> answer;
    bool suspended = false;
    bool submitted = false;
    /// Counted among the requests under way until its answer is queued.
    bool counted = false;
};

namespace {

using ExchangeHandle = std::shared_ptr<HttpFront::Exchange>;

}  // namespace

HttpFront::HttpFront(const Config& config, Service& service) : config_(config), service_(service) {
    // The socket is bound before the daemon starts, so a bad address or a taken port throws while
    // no thread is running yet.
    listen(config);
    unsigned int flags = MHD_USE_EPOLL_INTERNAL_THREAD | MHD_ALLOW_SUSPEND_RESUME | MHD_USE_ITC;
    if (config.listenAddress.find(':') != std::string::npos) flags |= MHD_USE_IPv6;
    const auto accessHandler = [](void* self, MHD_Connection* connection, const char* url, const char* method,
                                  const char*, const char* data, std::size_t* size, void** context) {
        // An exception must not unwind through the C library that calls this.
        try {
            return static_cast<MHD_Result>(
                static_cast<HttpFront*>(self)->access(connection, url, method, data, size, context));
        } catch (const std::exception&) {
            // Out of memory, most likely: hanging up is all that is left.
            return MHD_NO;
        }
    };
    const auto completed = [](void* self, MHD_Connection*, void** context, MHD_RequestTerminationCode) {
        auto* handle = static_cast<ExchangeHandle*>(*context);
        // A player who hung up while the database worked is no longer waited for.
        if (handle && (*handle)->counted) --static_cast<HttpFront*>(self)->inFlight_;
        // This drops only the connection's share. A callback still held by the service has its
        // own, so a late answer finds a living Exchange.
        delete handle;
        *context = nullptr;
    };
    // The options pass through C varargs, where nothing converts them to the type the library
    // reads. Hence the casts, which must stay when an option is added.
    daemon_ = MHD_start_daemon(
        flags, 0, nullptr, nullptr, +accessHandler, this, MHD_OPTION_LISTEN_SOCKET, socket_,
        MHD_OPTION_THREAD_POOL_SIZE, static_cast<unsigned int>(config.threads), MHD_OPTION_CONNECTION_TIMEOUT,
        static_cast<unsigned int>(config.idleTimeout.count()), MHD_OPTION_CONNECTION_LIMIT,
        static_cast<unsigned int>(config.maxConnections), MHD_OPTION_PER_IP_CONNECTION_LIMIT,
        static_cast<unsigned int>(config.connectionsPerAddress), MHD_OPTION_NOTIFY_COMPLETED,
        static_cast<MHD_RequestCompletedCallback>(+completed), this, MHD_OPTION_END);
    if (!daemon_) {
        ::close(socket_);
        throw std::runtime_error("Cannot start the HTTP server");
    }
}

HttpFront::~HttpFront() {
    // The library requires that no connection is still suspended when its daemon is stopped.
    if (daemon_) MHD_stop_daemon(daemon_);
    if (socket_ >= 0) ::close(socket_);
}

void HttpFront::listen(const Config& config) {
    const std::optional<sockaddr_storage> parsed = parseAddress(config.listenAddress);
    if (!parsed) throw std::runtime_error("The listen address is not an IP address");
    sockaddr_storage address = *parsed;
    socklen_t length = sizeof(sockaddr_in);
    if (address.ss_family == AF_INET) {
        reinterpret_cast<sockaddr_in*>(&address)->sin_port = htons(config.port);
    } else {
        reinterpret_cast<sockaddr_in6*>(&address)->sin6_port = htons(config.port);
        length = sizeof(sockaddr_in6);
    }
    socket_ = ::socket(address.ss_family, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int yes = 1;
    // Lets a restarted server bind while connections of the previous process linger in TIME_WAIT.
    // It has to be set before bind.
    setsockopt(socket_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    if (socket_ < 0 || ::bind(socket_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        ::listen(socket_, 1024) != 0) {
        const std::string why = std::strerror(errno);
        if (socket_ >= 0) ::close(socket_);
        throw std::runtime_error(
            fmt::format("Cannot listen on {} port {}: {}", config.listenAddress, config.port, why));
    }
    // With port 0 the kernel has chosen one, so the real port is read back from the socket.
    getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.ss_family == AF_INET ? reinterpret_cast<sockaddr_in*>(&address)->sin_port
                                               : reinterpret_cast<sockaddr_in6*>(&address)->sin6_port);
}

void HttpFront::stopAccepting() {
    // Connections already open are still served. The library hands the listening socket back to be
    // closed here, and -1 keeps the destructor from closing it again.
    const MHD_socket listening = MHD_quiesce_daemon(daemon_);
    if (listening != MHD_INVALID_SOCKET) ::close(listening);
    socket_ = -1;
}

void HttpFront::drain(std::chrono::milliseconds limit) {
    const auto end = Clock::now() + limit;
    // Returns at zero or at the limit, without saying which. A request leaves the count when its
    // answer is queued or its connection ends.
    while (inFlight_.load() > 0 && Clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

std::string HttpFront::addressOf(MHD_Connection* connection) const {
    const MHD_ConnectionInfo* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS);
    if (!info || !info->client_addr) return "unknown";
    const sockaddr* peer = info->client_addr;
    const std::string peerText = plainText(peer);
    const bool trusted = std::find(config_.trustedProxies.begin(), config_.trustedProxies.end(), peerText) !=
                         config_.trustedProxies.end();
    if (trusted) {
        // The header counts only from a listed proxy; from anyone else it would let a client pick
        // the address its budget is charged to. If it is absent or does not parse, the proxy's own
        // address is used.
        const char* forwarded = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, "X-Real-IP");
        if (forwarded) {
            if (const auto player = parseAddress(forwarded))
                return budgetKey(reinterpret_cast<const sockaddr*>(&*player));
        }
    }
    return budgetKey(peer);
}

int HttpFront::access(MHD_Connection* connection, const char* url, const char* method, const char* data,
                      std::size_t* size, void** context) {
    // The library calls this once with the headers, then for each piece of the body, then with
    // size 0 at the end. The handle is stored before begin runs, so that the completion callback
    // frees it however the request ends.
    if (!*context) {
        auto* handle = new ExchangeHandle(std::make_shared<Exchange>());
        *context = handle;
        return begin(connection, url, method, **handle);
    }
    Exchange& exchange = **static_cast<ExchangeHandle*>(*context);
    if (*size > 0) {
        const std::size_t arrived = *size;
        *size = 0;
        // The library answers only before a body or after it. So a body that comes too slowly is cut off
        // here, unless this is its last part: then it is answered once that is in.
        if (Clock::now() - exchange.started > config_.bodyTimeout) {
            // With 1000 bytes declared and 900 held, a late piece of 100 is the last and gets a
            // 408, while a late piece of 50 closes the connection. Without a declared length no
            // piece counts as the last.
            const bool last = exchange.declared && exchange.body.size() + arrived >= *exchange.declared;
            if (!last) return MHD_NO;
            if (!exchange.early) exchange.early = Answer::error(408, "The body did not arrive in time");
            return MHD_YES;
        }
        // Refused already: the rest is thrown away as it comes, until the answer can go.
        if (exchange.early) return MHD_YES;
        // The running total also limits a body that declared no length.
        if (exchange.body.size() + arrived > largestBody) {
            exchange.early = Answer::error(413, "The body is larger than 16 KB");
            return MHD_YES;
        }
        exchange.body.append(data, arrived);
        return MHD_YES;
    }
    if (exchange.early) return send(connection, *exchange.early);
    return dispatch(connection, exchange, *context);
}

int HttpFront::begin(MHD_Connection* connection, const char* url, const char* method, Exchange& exchange) {
    const std::string_view path(url);
    if (!path.starts_with(prefix) || !service_.knows(path.substr(prefix.size())))
        return send(connection, Answer::error(404, "No such operation"));
    if (std::string_view(method) != MHD_HTTP_METHOD_POST)
        return send(connection, Answer::error(405, "Only POST is served"));
    exchange.operation = path.substr(prefix.size());

    const char* length =
        MHD_lookup_connection_value(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_CONTENT_LENGTH);
    if (length) {
        char* end = nullptr;
        // strtoull reports overflow only through errno, so it is cleared first; a number too large
        // to hold is then refused like any other oversized body.
        errno = 0;
        const unsigned long long declared = std::strtoull(length, &end, 10);
        if (errno != 0 || declared > largestBody)
            return send(connection, Answer::error(413, "The body is larger than 16 KB"));
        exchange.declared = declared;
    }
    // Returning without a response asks the library to go on and read the body.
    return MHD_YES;
}

// Call with the Exchange's mutex held and an answer present. Clearing counted along with the
// decrement keeps the completion callback from subtracting the same request twice.
int HttpFront::sendAnswer(MHD_Connection* connection, Exchange& exchange) {
    const Answer answer = std::move(*exchange.answer);
    exchange.answer.reset();
    exchange.counted = false;
    --inFlight_;
    return send(connection, answer);
}

int HttpFront::dispatch(MHD_Connection* connection, Exchange& exchange, void* context) {
    // A copy of the handle, which the callback below takes along to keep the Exchange alive.
    const ExchangeHandle handle = *static_cast<ExchangeHandle*>(context);
    {
        const std::lock_guard lock(exchange.mutex);
        // After a resume the library calls again with size 0, and this is where the stored answer
        // is picked up. The submitted flag keeps a repeated call from running the operation twice.
        if (exchange.answer) return sendAnswer(connection, exchange);
        if (exchange.submitted) return MHD_YES;
        exchange.submitted = true;
        exchange.counted = true;
        ++inFlight_;
    }
    // Called without the lock, because the service may answer at once on this thread and the
    // callback locks the same mutex.
    service_.handle(exchange.operation, exchange.body, addressOf(connection),
                    [handle, connection](Answer answer) {
                        const std::lock_guard lock(handle->mutex);
                        handle->answer = std::move(answer);
                        // Not suspended yet means that dispatch will find the answer itself when
                        // it takes the lock; resuming is only for a connection that was suspended.
                        if (handle->suspended) {
                            handle->suspended = false;
                            MHD_resume_connection(connection);
                        }
                    });
    const std::lock_guard lock(exchange.mutex);
    if (exchange.answer) return sendAnswer(connection, exchange);
    // The flag and the suspension change under one lock, so the callback cannot resume the
    // connection before it is suspended, nor miss that it was.
    exchange.suspended = true;
    MHD_suspend_connection(connection);
    return MHD_YES;
}

}  // namespace pellora::server
