// HTTP through libcurl, on a few worker threads.
#pragma once

#include "engine/core/Worker.h"
#include "platform/net/Http.h"

namespace pellora::platform {

class CurlHttp : public Http {
public:
    HttpCall get(HttpRequest request, Lifetime owner, Callback answer) override;

private:
    static constexpr int parallelRequests = 8;

    Worker workers_{Worker::AtEnd::Drop, parallelRequests};
};

}  // namespace pellora::platform
