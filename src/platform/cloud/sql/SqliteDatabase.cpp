/*
 * Runs the document statements against a local SQLite file and returns every value as text.
 * start() opens the file and creates what the schema lacks, and beginRequest() calls it again, so
 * a connection dropped by disconnect() is reopened by the next request. When run() meets damage it
 * notes this in suspect_, which outlives the connection and makes the next opening check the file.
 */
#include "platform/cloud/sql/SqliteDatabase.h"

#include <utility>

#include "engine/core/AppLocal.h"
#include "engine/core/Dispatcher.h"
#include "engine/time/Clocks.h"

namespace pellora::platform {

namespace {

// BEGIN IMMEDIATE takes SQLite's write lock at once, so a transaction that reads before it writes
// cannot lose the file to another writer in between. That lock covers the whole database, and
// SQLite has no FOR UPDATE, so lockRows is empty.
constexpr SqlDialect sqliteDialect{
    .nameType = "TEXT",
    .bodyType = "TEXT",
    .numberField =
        "(CASE WHEN json_type(body, '$.{0}') IN ('integer', 'real') THEN json_extract(body, '$.{0}') END)",
    .textField = "(CASE WHEN json_type(body, '$.{0}') = 'text' THEN json_extract(body, '$.{0}') END)",
    .beginWrite = "BEGIN IMMEDIATE",
    .lockRows = "",
};

/// The documents' statements select only texts and counts.
std::string textOf(Sqlite::Value value) {
    // A count of 12 becomes "12". A value that is neither an integer nor a text becomes an empty
    // string.
    if (const auto* count = std::get_if<std::int64_t>(&value)) return std::to_string(*count);
    auto* text = std::get_if<std::string>(&value);
    return text ? std::move(*text) : std::string();
}

}  // namespace

SqliteDatabase::SqliteDatabase(std::filesystem::path file)
    : file_(std::move(file)), mainThread_(dispatcher()), tellOwner_(appOwner()) {}

const SqlDialect& SqliteDatabase::dialect() const {
    return sqliteDialect;
}

void SqliteDatabase::start() {
    if (connection_) return;
    connection_ = Sqlite::openOrReplace(file_, [this](Sqlite& opened) {
        // The exchange clears the flag before the check, so one report of damage causes one check.
        if (std::exchange(suspect_, false)) opened.checkIntegrity();
        // These run at every opening, which is harmless because each statement says IF NOT EXISTS.
        for (const SqlStatement& statement : schemaStatements(dialect())) opened.run(statement.text);
    });
}

std::vector<SqlDatabase::Row> SqliteDatabase::run(const SqlStatement& statement) {
    std::vector<Sqlite::Value> parameters;
    parameters.reserve(statement.parameters.size());
    for (const Scalar& parameter : statement.parameters) {
        std::visit([&](const auto& value) { parameters.emplace_back(value); }, parameter);
    }

    std::vector<Row> rows;
    try {
        for (Sqlite::Row& found : connection_.value().run(statement.text, parameters)) {
            Row& row = rows.emplace_back();
            for (Sqlite::Value& value : found) row.push_back(textOf(std::move(value)));
        }
    } catch (const SqliteError& error) {
        suspect_ = error.damaged;
        if (error.trouble) {
            // Requests run on the worker's thread, so the notice is posted to the main one. The
            // trouble is copied because the error is gone once this block ends.
            mainThread_.post(tellOwner_, [trouble = *error.trouble] { tellWriteTrouble(trouble); });
        }
        throw;
    }
    // Writes come in transactions; a journal that is not moved into the file grows with each of them.
    if (statement.text == "COMMIT") connection_->checkpoint();
    return rows;
}

DateTime SqliteDatabase::utcNow() {
    return clocks().utcNow();
}

}  // namespace pellora::platform
