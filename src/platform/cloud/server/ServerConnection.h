// One keep-alive connection to the game server, which answers JSON requests.
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "platform/cloud/Deadline.h"

namespace pellora::platform {

/// Whether `url` may be the game server's: an https:// address, or an http:// one on this machine, where
/// nobody else can listen in.
bool isGameServerUrl(std::string_view url);

/// Used by one thread at a time. It follows no redirects and trusts only certificates that check out.
class ServerConnection {
public:
    /// The server's address, which `isGameServerUrl` accepts. `certificates`, in PEM, are trusted in place
    /// of the system's if not empty.
    explicit ServerConnection(std::string url, std::string certificates = {});
    ServerConnection(const ServerConnection&) = delete;
    ServerConnection& operator=(const ServerConnection&) = delete;
    ~ServerConnection();

    /// Posts `body` to the operation and gives the object that it answers. Throws every failure as a
    /// `std::runtime_error` whose text quotes neither the body nor the answer.
    nlohmann::json post(std::string_view operation, const nlohmann::json& body, const Deadline& deadline);

private:
    static size_t receive(char* bytes, size_t size, size_t count, void* context);

    std::string url_;
    std::string certificates_;
    /// libcurl's multi and easy handles.
    void* multi_;
    void* easy_;
    std::string answer_;
    bool tooLarge_ = false;
};

}  // namespace pellora::platform
