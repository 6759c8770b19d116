// HTTP through libcurl, on a few worker threads.
#pragma once

#include "engine/core/Worker.h"
#include "platform/net/Http.h"
#include "platform/net/Url.h"

namespace pellora::platform {

/// What a request for a stranger's address may reach, and which servers are trusted. The game keeps the
/// defaults; a test can admit a server of its own.
struct HttpReach {
    std::function<bool(const sockaddr&)> strangersMayConnect = isPublicAddress;
    /// PEM certificates trusted in place of the system's, if not empty.
    std::string certificates;
};

class CurlHttp : public Http {
public:
    explicit CurlHttp(HttpReach reach = {}) : reach_(std::move(reach)) {}

    HttpCall get(HttpRequest request, Lifetime owner, Callback answer) override;

private:
    static constexpr int parallelRequests = 8;

    const HttpReach reach_;
    Worker workers_{Worker::AtEnd::Drop, parallelRequests};
};

}  // namespace pellora::platform
