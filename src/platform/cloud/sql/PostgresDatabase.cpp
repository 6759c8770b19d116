#include "platform/cloud/sql/PostgresDatabase.h"

namespace pellora::platform {

namespace {

constexpr SqlDialect postgresDialect{
    .nameType = R"(text COLLATE "C")",
    .bodyType = "jsonb",
    .numberField = "(CASE WHEN jsonb_typeof(body -> '{0}') = 'number' THEN (body -> '{0}')::numeric END)",
    .textField =
        R"(((CASE WHEN jsonb_typeof(body -> '{0}') = 'string' THEN body ->> '{0}' END) COLLATE "C"))",
    .beginWrite = "BEGIN",
    .lockRows = "FOR UPDATE",
};

}  // namespace

const SqlDialect& PostgresDatabase::dialect() const {
    return postgresDialect;
}

void PostgresDatabase::beginRequest(const Deadline& deadline) {
    deadline_ = deadline;
    if (connection_ && connection_->isOpen()) return;

    // The server's owner sets it up, and players change nothing there. Nor do they set anything for a
    // session, since the connection may be one of a pool that others share.
    connection_.emplace(url_, deadline);
}

std::vector<SqlDatabase::Row> PostgresDatabase::run(const SqlStatement& statement) {
    return connection_.value().run(statement, deadline_.value());
}

DateTime PostgresDatabase::utcNow() {
    const auto rows = run({"SELECT to_char(now() AT TIME ZONE 'UTC', 'YYYY-MM-DD HH24:MI:SS')"});
    return DateTime::parse(rows.at(0).at(0)).value();
}

}  // namespace pellora::platform
