// What the operator sets for one server process, read once at start from a JSON file.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace pellora::server {

/// At most `count` events in any `window`; a spent budget refills at that rate.
struct Budget {
    int count = 0;
    std::chrono::seconds window{0};
};

/// The budgets of one process. Each process keeps its own, so N processes behind one proxy allow N times
/// as much.
struct Limits {
    Budget newIdsPerAddress{30, std::chrono::hours(1)};
    Budget writesPerPlayer{30, std::chrono::minutes(1)};
    Budget writesPerAddress{600, std::chrono::minutes(1)};
    Budget wrongSecretsPerPlayer{10, std::chrono::hours(1)};
    Budget wrongSecretsPerAddress{30, std::chrono::hours(1)};
    /// Requests that wait in the first line; an address's requests beyond it wait behind everyone else's.
    Budget fairSharePerAddress{6, std::chrono::seconds(3)};
};

/// Every duration here is the server's own: no request can change one.
struct Config {
    std::string listenAddress = "127.0.0.1";
    /// 0 picks a free port and prints it.
    std::uint16_t port = 8080;
    /// libpq connection strings. Passwords belong in a password file, never here.
    std::string database;
    std::optional<std::string> replica;

    int poolSize = 20;
    int queueLength = 200;
    /// Connections that serve what addresses ask beyond their fair share.
    int surplusConnections = 1;
    std::chrono::milliseconds requestDeadline{2000};
    std::chrono::milliseconds lockTimeout{1000};
    std::string workMem = "4MB";
    std::string tempFileLimit = "16MB";

    std::chrono::milliseconds bodyTimeout{10000};
    std::chrono::seconds idleTimeout{30};
    int maxConnections = 4000;
    /// 0: no limit of its own, since behind a proxy every connection comes from the proxy's address.
    int connectionsPerAddress = 0;
    int threads = 4;
    /// Peers whose X-Real-IP names the player's address.
    std::vector<std::string> trustedProxies{"127.0.0.1", "::1"};

    Limits limits;
};

/// Throws `std::runtime_error` with one line that names the bad key.
Config readConfig(const std::filesystem::path& file);
Config parseConfig(const std::string& text);

}  // namespace pellora::server
