// The game's operations: what each accepts, which database function it calls, and how it answers.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "server/Config.h"
#include "server/Database.h"
#include "server/RateLimits.h"

namespace pellora::server {

class Pool;
struct Operation;

/// What goes back to the player: a status and one JSON object.
struct Answer {
    int status = 200;
    nlohmann::json body = nlohmann::json::object();
    /// Sent as Retry-After when not zero.
    std::chrono::seconds retryAfter{0};
    /// The whole body as JSON text, when the database wrote it: sent as it stands in place of `body`, so that
    /// no worker parses or writes a board's rows.
    std::string text;

    static Answer error(int status, std::string text, std::chrono::seconds retryAfter = {});
};

/// Holds the pools and the budgets; safe to call from any thread.
class Service {
public:
    using Reply = std::function<void(Answer)>;

    explicit Service(const Config& config);
    ~Service();

    bool knows(std::string_view operation) const;
    /// Answers `reply` exactly once: at once when the request is refused before any database work,
    /// otherwise later from a worker thread. `address` is the player's, as far as it is known.
    void handle(std::string_view operation, std::string_view body, const std::string& address, Reply reply);

private:
    struct Call;
    void submit(std::shared_ptr<Call> call, bool toReplica);
    void run(const std::shared_ptr<Call>& call, Connection& connection, bool onReplica);
    /// False when it has answered the call with a refusal.
    bool claim(Call& call, Connection& connection);
    Answer refusal(const Call& call, const std::string& state);

    const Config config_;
    RateLimits limits_;
    std::unique_ptr<Pool> primary_;
    std::unique_ptr<Pool> replica_;
};

}  // namespace pellora::server
