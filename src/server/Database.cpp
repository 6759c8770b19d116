#include "server/Database.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <thread>

#include <fmt/core.h>
#include <libpq-fe.h>
#include <poll.h>

namespace pellora::server {

namespace {

using Result = std::unique_ptr<PGresult, decltype(&PQclear)>;

/// How long a cancelled statement may take to say that it stopped before the connection is given up.
constexpr std::chrono::milliseconds cancelGrace{1000};

int millisecondsUntil(Clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return static_cast<int>(std::clamp<long long>(left, 0, 60000));
}

/// False when the deadline passed first.
bool waitForSocket(PGconn* connection, short events, Clock::time_point deadline) {
    pollfd socket{.fd = PQsocket(connection), .events = events, .revents = 0};
    for (;;) {
        const int ready = poll(&socket, 1, millisecondsUntil(deadline));
        if (ready > 0) return true;
        if (ready == 0 || Clock::now() >= deadline) return false;
        if (errno != EINTR) return false;
    }
}

std::string stateOf(const PGresult* result) {
    const char* state = PQresultErrorField(result, PG_DIAG_SQLSTATE);
    return state ? state : "XX000";
}

std::string firstLine(const char* message) {
    std::string text = message ? message : "";
    text = text.substr(0, text.find('\n'));
    return text.empty() ? "no reason given" : text;
}

}  // namespace

Connection::Connection(const std::string& conninfo, const SessionLimits& limits, Clock::time_point deadline) {
    const std::array<const char*, 4> keys{"dbname", "client_encoding", "fallback_application_name", nullptr};
    const std::array<const char*, 4> values{conninfo.c_str(), "UTF8", "pellora-server", nullptr};
    connection_ = PQconnectStartParams(keys.data(), values.data(), 1);
    if (!connection_) throw LinkFailed("Out of memory");

    PostgresPollingStatusType step = PGRES_POLLING_WRITING;
    while (step != PGRES_POLLING_OK) {
        if (PQstatus(connection_) == CONNECTION_BAD || step == PGRES_POLLING_FAILED) {
            const std::string why = firstLine(PQerrorMessage(connection_));
            PQfinish(connection_);
            throw LinkFailed(why);
        }
        if (!waitForSocket(connection_, step == PGRES_POLLING_READING ? POLLIN : POLLOUT, deadline)) {
            PQfinish(connection_);
            throw DeadlinePassed();
        }
        step = PQconnectPoll(connection_);
    }
    PQsetnonblocking(connection_, 1);
    // The server's notices would otherwise go to standard error.
    PQsetNoticeProcessor(
        connection_, [](void*, const char*) {}, nullptr);

    // Settings that every login may make; a deadline of its own on the server too, should this process die.
    const std::vector<std::string> settings{
        fmt::format("SET statement_timeout = {}", limits.statementTimeout.count()),
        fmt::format("SET lock_timeout = {}", limits.lockTimeout.count()),
        fmt::format("SET idle_in_transaction_session_timeout = {}", limits.statementTimeout.count()),
        "SET log_parameter_max_length_on_error = 0",
    };
    for (const std::string& setting : settings) run(setting, {}, deadline);
    run("SELECT set_config('work_mem', $1, false)", {limits.workMem}, deadline);
    // Only a superuser may set the first two, and only PostgreSQL 14 and later knows the last. Where one
    // cannot be set, the login keeps what the owner set for it.
    for (const auto& [name, value] :
         {std::pair<std::string, std::string>{"temp_file_limit", limits.tempFileLimit},
          {"log_parameter_max_length", "0"},
          {"client_connection_check_interval", "1000"}}) {
        try {
            run("SELECT set_config($1, $2, false)", {name, value}, deadline);
        } catch (const SqlError&) {
        }
    }
}

Connection::~Connection() {
    PQfinish(connection_);
}

bool Connection::healthy() {
    if (broken_ || PQstatus(connection_) != CONNECTION_OK) return false;
    // A server says nothing to an idle client but goodbye, as it does when it restarts.
    pollfd socket{.fd = PQsocket(connection_), .events = POLLIN, .revents = 0};
    if (poll(&socket, 1, 0) > 0) broken_ = true;
    return !broken_;
}

std::vector<Row> Connection::run(const std::string& sql, const std::vector<Value>& parameters,
                                 Clock::time_point deadline) {
    std::vector<const char*> values;
    for (const Value& each : parameters) values.push_back(each ? each->c_str() : nullptr);
    if (!PQsendQueryParams(connection_, sql.c_str(), static_cast<int>(values.size()), nullptr, values.data(),
                           nullptr, nullptr, 0)) {
        broken_ = true;
        throw LinkFailed(firstLine(PQerrorMessage(connection_)));
    }
    bool cancelled = false;
    try {
        waitForResult(deadline);
    } catch (const DeadlinePassed&) {
        cancel();
        cancelled = true;
        try {
            waitForResult(Clock::now() + cancelGrace);
        } catch (const DeadlinePassed&) {
            // It did not stop in time: hanging up ends it on the server too.
            broken_ = true;
            throw;
        }
    }

    std::vector<Row> rows;
    std::optional<std::string> failure;
    while (Result result{PQgetResult(connection_), PQclear}) {
        const ExecStatusType status = PQresultStatus(result.get());
        if (status == PGRES_TUPLES_OK) {
            rows.assign(PQntuples(result.get()), Row());
            for (int row = 0; row < PQntuples(result.get()); ++row) {
                for (int column = 0; column < PQnfields(result.get()); ++column) {
                    rows[row].push_back(PQgetisnull(result.get(), row, column)
                                            ? Value()
                                            : Value(PQgetvalue(result.get(), row, column)));
                }
            }
        } else if (status != PGRES_COMMAND_OK && !failure) {
            failure = stateOf(result.get());
            if (status == PGRES_FATAL_ERROR && PQstatus(connection_) != CONNECTION_OK) broken_ = true;
        }
        if (PQstatus(connection_) != CONNECTION_OK) break;
    }
    if (PQstatus(connection_) != CONNECTION_OK) broken_ = true;
    if (cancelled) throw DeadlinePassed();
    if (failure) throw SqlError(*failure);
    if (broken_) throw LinkFailed("The database hung up");
    return rows;
}

void Connection::waitForResult(Clock::time_point deadline) {
    for (;;) {
        const int unsent = PQflush(connection_);
        if (unsent < 0) {
            broken_ = true;
            throw LinkFailed(firstLine(PQerrorMessage(connection_)));
        }
        if (!unsent && !PQisBusy(connection_)) return;
        if (!waitForSocket(connection_, unsent ? POLLIN | POLLOUT : POLLIN, deadline)) {
            if (Clock::now() >= deadline) throw DeadlinePassed();
        }
        if (!PQconsumeInput(connection_)) {
            broken_ = true;
            throw LinkFailed(firstLine(PQerrorMessage(connection_)));
        }
    }
}

void Connection::cancel() {
    // Asking to cancel is a connection of its own, and libpq gives it no time limit: a server that has
    // stopped answering would hold this thread. So it is asked from a thread of its own, and the wait for the
    // result that follows has a limit.
    PGcancel* request = PQgetCancel(connection_);
    if (!request) {
        broken_ = true;
        return;
    }
    std::thread([request] {
        std::array<char, 256> error{};
        PQcancel(request, error.data(), static_cast<int>(error.size()));
        PQfreeCancel(request);
    }).detach();
}

}  // namespace pellora::server
