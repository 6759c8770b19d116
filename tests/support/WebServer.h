// A web server on this machine for the length of a test.
#pragma once

#include <string>
#include <thread>

#include <httplib.h>

namespace pellora {

/// Add the routes with `Get` before the first request. They run on the server's threads.
class WebServer : public httplib::Server {
public:
    WebServer() : port_(bind_to_any_port("127.0.0.1")), thread_([this] { listen_after_bind(); }) {
        while (!is_running()) std::this_thread::yield();
    }
    ~WebServer() override {
        stop();
        thread_.join();
    }

    /// `path` starts with a slash.
    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

private:
    int port_;
    std::thread thread_;
};

}  // namespace pellora
