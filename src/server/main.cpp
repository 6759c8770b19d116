// pellora-server: the game's operations over HTTP, in front of the shared database.
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>

#include <fmt/core.h>
#include <pthread.h>

#include "server/Config.h"
#include "server/FailureLog.h"
#include "server/HttpFront.h"
#include "server/Service.h"

namespace {

constexpr const char* usage = "usage: pellora-server --config FILE\n";

}  // namespace

int main(int argc, char** argv) {
    using namespace pellora::server;
    if (argc != 3 || std::strcmp(argv[1], "--config") != 0) {
        std::fputs(usage, stderr);
        return 1;
    }
    // Every thread started from here on leaves these to the one that waits for them.
    sigset_t stopping;
    sigemptyset(&stopping);
    sigaddset(&stopping, SIGTERM);
    sigaddset(&stopping, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stopping, nullptr);
    std::signal(SIGPIPE, SIG_IGN);

    try {
        const Config config = readConfig(argv[2]);
        Service service(config);
        HttpFront front(config, service);
        std::printf("pellora-server listening on %s port %u\n", config.listenAddress.c_str(),
                    static_cast<unsigned>(front.port()));
        std::fflush(stdout);

        int received = 0;
        sigwait(&stopping, &received);
        logNotice("stopping: finishing the requests under way");
        front.stopAccepting();
        // Every request under way ends by its deadline; connecting and cancelling add a little.
        front.drain(config.requestDeadline + std::chrono::seconds(2));
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "pellora-server: %s\n", failure.what());
        return 1;
    }
    return 0;
}
