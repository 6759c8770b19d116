/*
 * Runs SQL statements on a PostgreSQL server through libpq, in waits short enough to notice a
 * deadline. Connecting happens on a separate thread that the caller can abandon, after which the
 * connection is switched to non-blocking mode. Running a statement sends it with its parameters as
 * text, then alternates between flushing, waiting and reading until libpq holds a complete result,
 * whose values are copied out as strings. Failures surface as exceptions, most of them with
 * libpq's message.
 */
#include "platform/cloud/sql/PostgresConnection.h"

#include <array>
#include <future>
#include <stdexcept>
#include <thread>

#include <fmt/core.h>
#include <libpq-fe.h>
#include <poll.h>

#include "engine/core/Strings.h"

namespace pellora::platform {

namespace {

using Connection = std::shared_ptr<PGconn>;
using Result = std::unique_ptr<PGresult, decltype(&PQclear)>;

// libpq ends its messages with a line break, which is trimmed off.
[[noreturn]] void throwLastError(const PGconn* connection) {
    throw std::runtime_error(std::string(trimmed(PQerrorMessage(connection))));
}

void checkTime(const Deadline& deadline) {
    if (deadline.passed()) throw std::runtime_error("The server did not answer in time");
}

// Also true when the socket has failed or hung up: the caller then turns to libpq, which finds out
// what happened.
bool waitForSocket(const PGconn* connection, short events, std::chrono::milliseconds limit) {
    pollfd socket{.fd = PQsocket(connection), .events = events, .revents = 0};
    return poll(&socket, 1, static_cast<int>(limit.count())) > 0;
}

/// libpq's own complaint about a malformed address quotes it, with any password that it holds.
void checkAddress(const std::string& url) {
    PQconninfoOption* options = PQconninfoParse(url.c_str(), nullptr);
    if (!options) throw std::runtime_error("The setting cloudUrl is not a PostgreSQL address");
    PQconninfoFree(options);
}

/// Blocks until the attempt succeeds, fails or is no longer `wanted`.
Connection connectWhileWanted(const std::string& url, const std::weak_ptr<void>& wanted) {
    // The whole address goes in as `dbname`, which the final argument 1 below tells libpq to
    // expand. The encoding comes after it and so overrides one in the address, while the
    // application name applies only if the address gives none.
    const std::array<const char*, 4> keys{"dbname", "client_encoding", "fallback_application_name", nullptr};
    const std::array<const char*, 4> values{url.c_str(), "UTF8", "pellora", nullptr};
    Connection connection(PQconnectStartParams(keys.data(), values.data(), 1), PQfinish);

    // libpq asks for the first wait to be for writing, before `PQconnectPoll` has been called at
    // all.
    PostgresPollingStatusType step = PGRES_POLLING_WRITING;
    // A connection that failed is returned as it is, for the constructor to judge by its status.
    while (step != PGRES_POLLING_OK && PQstatus(connection.get()) != CONNECTION_BAD && !wanted.expired()) {
        const short events = step == PGRES_POLLING_READING ? POLLIN : POLLOUT;
        if (waitForSocket(connection.get(), events, Deadline::pollInterval))
            step = PQconnectPoll(connection.get());
    }
    return connection;
}

/// Looking up a host name cannot be interrupted, so the attempt runs on a thread that can be left behind.
Connection connectBefore(const Deadline& deadline, const std::string& url) {
    checkTime(deadline);
    // Its lifetime is the signal, not its value. When `checkTime` throws below, the pointer goes,
    // the thread's weak pointer expires, and the attempt stops at its next turn.
    const auto wanted = std::make_shared<bool>();
    std::packaged_task<Connection(const std::string&, const std::weak_ptr<void>&)> attempt(
        connectWhileWanted);
    std::future<Connection> connection = attempt.get_future();
    // The thread has its own copies of the address and the weak pointer, as it may outlive this
    // call. A future from a packaged task does not wait in its destructor, so giving up really
    // returns at once.
    std::thread(std::move(attempt), url, std::weak_ptr<void>(wanted)).detach();

    while (connection.wait_for(Deadline::pollInterval) != std::future_status::ready) checkTime(deadline);
    return connection.get();
}

std::string parameterText(const Scalar& value) {
    std::string text = std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
    // libpq would cut the text there, and so name another document.
    if (text.find('\0') != std::string::npos) throw std::runtime_error("A text holds a NUL character");
    return text;
}

// A null comes out as an empty text, so a statement whose caller must tell the two apart has to do
// so in SQL.
std::vector<SqlDatabase::Row> rowsOf(const PGresult* result) {
    std::vector<SqlDatabase::Row> rows(PQntuples(result));
    for (int row = 0; row < PQntuples(result); ++row) {
        for (int column = 0; column < PQnfields(result); ++column) {
            rows[row].emplace_back(PQgetvalue(result, row, column));
        }
    }
    return rows;
}

}  // namespace

PostgresConnection::PostgresConnection(const std::string& url, const Deadline& deadline) {
    checkAddress(url);
    connection_ = connectBefore(deadline, url);
    // Without non-blocking mode, sending a large statement could block inside libpq, where no
    // deadline is checked.
    if (PQstatus(connection_.get()) != CONNECTION_OK || PQsetnonblocking(connection_.get(), 1) != 0) {
        throwLastError(connection_.get());
    }
    // By default the server's notices are printed to standard error.
    PQsetNoticeProcessor(
        connection_.get(), [](void*, const char*) {}, nullptr);
}

// The zero limit makes this a glance at the socket, not a wait.
bool PostgresConnection::isOpen() {
    // A server says nothing to an idle client but goodbye.
    return !waitForSocket(connection_.get(), POLLIN, {});
}

std::vector<SqlDatabase::Row> PostgresConnection::run(const SqlStatement& statement,
                                                      const Deadline& deadline) {
    checkTime(deadline);
    send(statement);

    std::vector<SqlDatabase::Row> rows;
    // libpq takes no new statement until it has returned null for the current one, so the loop
    // goes on past the first result. Each result replaces the rows of the one before.
    for (;;) {
        exchangeUntilResult(deadline);
        const Result result(PQgetResult(connection_.get()), PQclear);
        if (!result) return rows;

        const ExecStatusType status = PQresultStatus(result.get());
        if (status != PGRES_TUPLES_OK && status != PGRES_COMMAND_OK) throwLastError(connection_.get());
        rows = rowsOf(result.get());
    }
}

void PostgresConnection::send(const SqlStatement& statement) {
    std::vector<std::string> texts;
    std::vector<const char*> values;
    // `values` points into the strings of `texts`. If the vector grew, short strings would move
    // along with their characters and leave those pointers dangling.
    texts.reserve(statement.parameters.size());
    values.reserve(statement.parameters.size());
    for (const Scalar& parameter : statement.parameters) {
        values.push_back(texts.emplace_back(parameterText(parameter)).c_str());
    }
    // No parameter types are given, so the server infers them from the statement, helped by casts
    // such as `$2::jsonb`. Results come back as text too.
    if (!PQsendQueryParams(connection_.get(), statement.text.c_str(), static_cast<int>(values.size()),
                           nullptr, values.data(), nullptr, nullptr, 0)) {
        throwLastError(connection_.get());
    }
}

void PostgresConnection::exchangeUntilResult(const Deadline& deadline) {
    PGconn* connection = connection_.get();
    for (;;) {
        const int unsent = PQflush(connection);
        if (unsent < 0) throwLastError(connection);
        // Everything is sent and a result is complete, so the `PQgetResult` that follows does not
        // block.
        if (!unsent && !PQisBusy(connection)) return;

        checkTime(deadline);
        // While part of the statement is unsent, input is awaited as well: a server that is itself
        // stuck sending may not read on until its data is taken.
        waitForSocket(connection, unsent ? POLLIN | POLLOUT : POLLIN, Deadline::pollInterval);
        if (!PQconsumeInput(connection)) throwLastError(connection);
    }
}

}  // namespace pellora::platform
