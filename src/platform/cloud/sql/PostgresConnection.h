// A connection to a PostgreSQL server that never waits beyond a deadline.
#pragma once

#include <memory>

#include "platform/cloud/sql/SqlDatabase.h"

struct pg_conn;

namespace pellora::platform {

/// Throws its failures. After one it is of no further use.
class PostgresConnection {
public:
    /// `url` is a libpq connection string or URI. What it leaves out, the password for one, libpq takes from
    /// the environment and from `~/.pgpass`.
    PostgresConnection(const std::string& url, const Deadline& deadline);

    /// False once the server has hung up, as it does when it restarts.
    bool isOpen();
    std::vector<SqlDatabase::Row> run(const SqlStatement& statement, const Deadline& deadline);

private:
    void send(const SqlStatement& statement);
    void exchangeUntilResult(const Deadline& deadline);

    std::shared_ptr<pg_conn> connection_;
};

}  // namespace pellora::platform
