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

/// The server, too, drops the work and the locks of a client that has given up or vanished.
constexpr const char* sessionLimits =
    "SELECT set_config('statement_timeout', '10s', false), "
    "set_config('idle_in_transaction_session_timeout', '10s', false)";

}  // namespace

const SqlDialect& PostgresDatabase::dialect() const {
    return postgresDialect;
}

void PostgresDatabase::beginRequest(const Deadline& deadline) {
    deadline_ = deadline;
    if (connection_ && connection_->isOpen()) return;

    connection_.emplace(url_, deadline);
    run({sessionLimits});
    if (!hasSchema()) createSchema();
}

std::vector<SqlDatabase::Row> PostgresDatabase::run(const SqlStatement& statement) {
    return connection_.value().run(statement, deadline_.value());
}

DateTime PostgresDatabase::utcNow() {
    const auto rows = run({"SELECT to_char(now() AT TIME ZONE 'UTC', 'YYYY-MM-DD HH24:MI:SS')"});
    return DateTime::parse(rows.at(0).at(0)).value();
}

bool PostgresDatabase::hasSchema() {
    return !run({"SELECT 1 FROM pg_class WHERE relname = 'documents' AND pg_table_is_visible(oid)"}).empty();
}

void PostgresDatabase::createSchema() {
    // Two players may be the first at once.
    run({"BEGIN"});
    run({"SELECT pg_advisory_xact_lock(hashtext('documents'))"});
    if (!hasSchema()) {
        for (const SqlStatement& statement : schemaStatements(dialect())) run(statement);
    }
    run({"COMMIT"});
}

}  // namespace pellora::platform
