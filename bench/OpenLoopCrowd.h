// Many players at once, each on a connection of its own to the game server's public port, sending requests at
// their own pace whatever the answers' latency.
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace pellora {

/// One request of a player's, and the kind it is counted under.
struct CrowdRequest {
    int kind = 0;
    std::string path;
    std::string body;
};

/// What the crowd measured. Latencies run from the moment a request was due, not from when it could be sent:
/// a request that waits for its player's earlier answer counts its wait.
struct CrowdFigures {
    std::vector<std::vector<double>> milliseconds;
    int errors = 0;
    /// The connections that the players opened, the first ones among them.
    int connections = 0;
    /// How many errors of each kind: the status and the path, or what failed on the way.
    std::map<std::string, int> errorKinds;
    double seconds = 0;

    double requestsPerSecond() const;
    /// The most frequent kinds of error, with their counts.
    std::string commonErrors() const;
    /// The value below which that fraction of the kind's latencies lie.
    double percentile(int kind, double fraction) const;
};

/// Player `number` comes from a loopback address of its own, as players come from addresses of their own.
std::string crowdAddress(int range, int number);

struct CrowdSettings {
    int players = 0;
    int kinds = 0;
    /// The mean pause between two requests of one player: a player's next request is due that long after the
    /// previous one was due, on average, spread evenly from none to twice as long.
    std::chrono::milliseconds thinkTime{1'000};
    /// Before the measured `length`, players arrive over the first half of the warm-up, each opening its
    /// connection with its first request, and then play on as they will. Only latencies of requests due after
    /// the warm-up are measured; errors count from the start.
    std::chrono::seconds warmUp{10};
    std::chrono::seconds length{60};
    int port = 0;
    std::string certificate;
    /// A player's next request, given its number; called on the crowd's threads, one player at a time.
    std::function<CrowdRequest(int player)> next;
    /// Whether an answer is right; by default, any 200.
    std::function<bool(int kind, long status, const std::string& body)> accept;
};

/// Drives the crowd for `settings.length` on a few threads, and gives its figures.
CrowdFigures runCrowd(const CrowdSettings& settings);

}  // namespace pellora
