// The server's own connections to PostgreSQL: a fixed number, each used by one worker thread.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

struct pg_conn;

namespace pellora::server {

using Clock = std::chrono::steady_clock;

/// The database refused a statement; `state` is its five-character SQLSTATE. The text of the database's
/// message is not kept: it may quote what the statement was given.
class SqlError : public std::runtime_error {
public:
    explicit SqlError(std::string state) : std::runtime_error("SQLSTATE " + state), state(std::move(state)) {}
    std::string state;
};

/// The deadline passed before the database answered; the statement has been cancelled.
class DeadlinePassed : public std::runtime_error {
public:
    DeadlinePassed() : std::runtime_error("The deadline passed") {}
};

/// The connection failed or broke; the text names no secret.
class LinkFailed : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// How every session is set up at connect, so that no request can lift a limit.
struct SessionLimits {
    std::chrono::milliseconds statementTimeout{2000};
    std::chrono::milliseconds lockTimeout{1000};
    std::string workMem = "4MB";
    std::string tempFileLimit = "16MB";
};

/// A NULL comes back as an empty optional.
using Value = std::optional<std::string>;
using Row = std::vector<Value>;

/// One connection. Used by one thread at a time.
class Connection {
public:
    /// Throws `LinkFailed`, or `DeadlinePassed` when connecting takes too long.
    Connection(const std::string& conninfo, const SessionLimits& limits, Clock::time_point deadline);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    /// Runs one statement with text parameters. When `deadline` passes, the statement is cancelled on the
    /// server and `DeadlinePassed` thrown; the connection stays usable unless `healthy` says otherwise.
    std::vector<Row> run(const std::string& sql, const std::vector<Value>& parameters,
                         Clock::time_point deadline);

    /// False after a failure that left the connection in an unknown state, or once the server has hung up.
    bool healthy();

private:
    void waitForResult(Clock::time_point deadline);
    void cancel();

    pg_conn* connection_ = nullptr;
    bool broken_ = false;
};

}  // namespace pellora::server
