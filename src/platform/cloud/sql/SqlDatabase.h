// What the document store needs of an SQL database.
#pragma once

#include <string>
#include <vector>

#include "engine/time/DateTime.h"
#include "platform/cloud/Deadline.h"
#include "platform/cloud/sql/Statements.h"

namespace pellora::platform {

/// One connection to a database. It is used by one thread at
/// a time, and throws every failure as a `std::runtime_error` whose text holds no secret.
class SqlDatabase {
public:
    using Row = std::vector<std::string>;

    virtual ~SqlDatabase() = default;

    virtual const SqlDialect& dialect() const = 0;

    /// Does the part of the set-up that needs no network.
    virtual void start() = 0;
    /// Connects, unless it still is, and sets up a file that needs it. The deadline holds for all that
    /// follows until the next request.
    virtual void beginRequest(const Deadline& deadline) = 0;
    virtual std::vector<Row> run(const SqlStatement& statement) = 0;
    /// Rolls back whatever a failed request left open. The next request connects afresh.
    virtual void disconnect() = 0;

    /// The database's own clock.
    virtual DateTime utcNow() = 0;
};

}  // namespace pellora::platform
