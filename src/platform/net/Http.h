// HTTP GET, within a time limit and a size limit. For the main thread.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Port.h"

namespace pellora::platform {

struct HttpRequest {
    /// Anything but an http:// or https:// address fails, also as the target of a redirect.
    std::string url;
    double timeLimitSeconds = 15;
    /// Bytes of body, after decompression.
    size_t sizeLimit = 4 << 20;
    /// For an address that another player chose: only https, also for redirects, and no connection to this
    /// machine or a private network. Each connection's address is checked after the name lookup, so a name
    /// that leads there fails too. No proxy is used, since it would make the lookup.
    bool fromStranger = false;
};

struct HttpResponse {
    /// 0 if no server answered.
    int status = 0;
    std::string body;
    /// Empty when a whole answer with a 2xx status arrived. It never quotes the address, which may hold a
    /// key.
    std::string error;

    bool ok() const { return error.empty(); }
};

/// A request under way. Copies stand for the same request, and dropping them does not cancel it.
class HttpCall {
public:
    /// Breaks off the transfer; the callback is not called.
    void cancel() { *cancelled_ = true; }
    /// May be asked on any thread.
    bool cancelled() const { return *cancelled_; }

private:
    std::shared_ptr<std::atomic<bool>> cancelled_ = std::make_shared<std::atomic<bool>>(false);
};

class Http {
public:
    using Callback = std::function<void(HttpResponse)>;

    virtual ~Http() = default;

    /// Answers on a later frame, if `owner` is still there. It fails while the `online` setting is off.
    virtual HttpCall get(HttpRequest request, Lifetime owner, Callback answer) = 0;

    /// Tells on a later frame whether the internet works: by fetching the `probeUrl` setting or, if there
    /// is none, from the `online` setting alone.
    HttpCall probe(Lifetime owner, std::function<void(bool working)> answer);
};

inline Http& http() {
    return port<Http>();
}

}  // namespace pellora::platform
