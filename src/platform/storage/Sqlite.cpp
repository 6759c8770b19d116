#include "platform/storage/Sqlite.h"

#include <sqlite3.h>

#include "engine/core/Log.h"
#include "platform/storage/Files.h"

namespace pellora::platform {

namespace fs = std::filesystem;

namespace {

int bind(sqlite3_stmt* statement, int index, const Sqlite::Value& value) {
    if (const auto* integer = std::get_if<std::int64_t>(&value)) {
        return sqlite3_bind_int64(statement, index, *integer);
    }
    if (const auto* real = std::get_if<double>(&value)) return sqlite3_bind_double(statement, index, *real);
    if (const auto* text = std::get_if<std::string>(&value)) {
        return sqlite3_bind_text64(statement, index, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    return sqlite3_bind_null(statement, index);
}

Sqlite::Value column(sqlite3_stmt* statement, int index) {
    const int type = sqlite3_column_type(statement, index);
    if (type == SQLITE_INTEGER) return std::int64_t{sqlite3_column_int64(statement, index)};
    if (type == SQLITE_FLOAT) return sqlite3_column_double(statement, index);
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, index));
    if (!text) return {};
    return std::string(text, sqlite3_column_bytes(statement, index));
}

/// The files that SQLite keeps beside a database, by the endings of their names.
constexpr const char* companions[] = {"-wal", "-shm", "-journal"};

/// The journal goes with the file, under the name at which a repair tool looks for it.
void keepAside(const fs::path& file) {
    const std::string aside = file.string() + Files::damagedSuffix;
    std::error_code error;
    fs::rename(file, aside, error);
    if (error) throw SqliteError("it is damaged and cannot be kept aside: " + error.message(), false);
    for (const char* companion : companions) {
        fs::remove(aside + companion, error);
        fs::rename(file.string() + companion, aside + companion, error);
    }
}

}  // namespace

Sqlite::Sqlite(const fs::path& file) : connection_(nullptr, sqlite3_close) {
    // A pipe would hold the game for good, and a device would swallow every write. (A folder fails to open.)
    std::error_code error;
    const fs::file_status kind = fs::status(file, error);
    if (fs::exists(kind) && !fs::is_regular_file(kind) && !fs::is_directory(kind)) {
        throw SqliteError("it is not a regular file", true);
    }
    // SQLite would only call these a disk I/O error of the database. They are not damage of the database
    // either: keeping it aside would lose what it holds.
    for (const char* companion : companions) {
        const fs::path beside = file.string() + companion;
        const fs::file_status besideKind = fs::status(beside, error);
        if (fs::is_directory(besideKind)) throw SqliteError("it is a folder", beside);
        if (fs::exists(besideKind) && !fs::is_regular_file(besideKind)) {
            throw SqliteError("it is not a regular file", beside);
        }
    }
    sqlite3* opened = nullptr;
    const int status = sqlite3_open(file.c_str(), &opened);
    connection_.reset(opened);
    check(status);
    if (sqlite3_db_readonly(opened, "main") == 1) throw SqliteError("it is read-only", false);
    run("PRAGMA journal_mode = WAL");
    run("PRAGMA synchronous = NORMAL");
    run("PRAGMA journal_size_limit = " + std::to_string(journalBytesKept));
    if (const std::vector<Row> size = run("PRAGMA page_size"); !size.empty() && !size[0].empty()) {
        if (const auto* bytes = std::get_if<std::int64_t>(&size[0][0]); bytes && *bytes > 0) {
            pageBytes_ = static_cast<int>(*bytes);
        }
    }
    // Our own checkpoints take the place of SQLite's, which would wait for a journal of 4 MB.
    sqlite3_wal_hook(
        opened,
        [](void* pages, sqlite3*, const char*, int inJournal) {
            *static_cast<int*>(pages) = inJournal;
            return SQLITE_OK;
        },
        journalPages_.get());
}

Sqlite Sqlite::openOrReplace(const fs::path& file, const std::function<void(Sqlite&)>& setUp) {
    const auto open = [&] {
        Sqlite database(file);
        setUp(database);
        return database;
    };
    try {
        return open();
    } catch (const SqliteError& error) {
        if (!error.damaged) throw;
        logWarning("{} is damaged and is kept aside: {}", file.string(), error.what());
    }
    keepAside(file);
    return open();
}

std::vector<Sqlite::Row> Sqlite::run(const std::string& sql, std::span<const Value> parameters) {
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(connection_.get(), sql.c_str(), -1, &statement, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finaliser(statement, sqlite3_finalize);
    int index = 0;
    for (const Value& parameter : parameters) check(bind(statement, ++index, parameter));

    std::vector<Row> rows;
    int status = SQLITE_OK;
    while ((status = sqlite3_step(statement)) == SQLITE_ROW) {
        Row& row = rows.emplace_back();
        for (int i = 0; i < sqlite3_column_count(statement); ++i) row.push_back(column(statement, i));
    }
    check(status);
    return rows;
}

void Sqlite::transaction(const std::function<void()>& work) {
    run("BEGIN IMMEDIATE");
    try {
        work();
        run("COMMIT");
    } catch (...) {
        // Fails harmlessly where SQLite has already rolled back by itself.
        sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void Sqlite::checkIntegrity() {
    const std::vector<Row> findings = run("PRAGMA integrity_check(1)");
    if (findings != std::vector<Row>{{"ok"}}) throw SqliteError("its integrity check failed", true);
}

bool Sqlite::checkpoint() {
    try {
        // Rows of: whether it was blocked, pages in the journal, pages checkpointed.
        const std::vector<Row> outcome = run("PRAGMA wal_checkpoint(PASSIVE)");
        const bool moved = !outcome.empty() && outcome[0].size() == 3 &&
                           outcome[0][0] == Value{std::int64_t{0}} && outcome[0][1] == outcome[0][2];
        if (moved) *journalPages_ = 0;
        return moved;
    } catch (const SqliteError&) {
        return false;
    }
}

bool Sqlite::restartJournal() {
    try {
        // Rewriting the header's user version as it stands is a change that SQLite makes in full.
        transaction([this] {
            const std::vector<Row> version = run("PRAGMA user_version");
            const auto* number =
                version.empty() || version[0].empty() ? nullptr : std::get_if<std::int64_t>(&version[0][0]);
            if (number) run("PRAGMA user_version = " + std::to_string(*number));
        });
    } catch (const SqliteError&) {
        return false;
    }
    return true;
}

void Sqlite::waitForWriters(std::chrono::milliseconds limit) {
    check(sqlite3_busy_timeout(connection_.get(), static_cast<int>(limit.count())));
}

std::optional<WriteTrouble> Sqlite::troubleOf(int status) const {
    const int primary = status & 0xFF;
    if (primary == SQLITE_FULL) return WriteTrouble::DiskFull;
    if (primary != SQLITE_IOERR && primary != SQLITE_READONLY && primary != SQLITE_CANTOPEN &&
        primary != SQLITE_PERM) {
        return std::nullopt;
    }
    // The system's own error tells more than SQLite's: a read-only file and a read-only disk look alike.
    if (const int error = sqlite3_system_errno(connection_.get()); error != 0) return writeTroubleOf(error);
    if (primary == SQLITE_READONLY) return WriteTrouble::ReadOnly;
    if (primary == SQLITE_PERM || primary == SQLITE_CANTOPEN) return WriteTrouble::NoPermission;
    return WriteTrouble::Failed;
}

void Sqlite::check(int status) const {
    if (status == SQLITE_OK || status == SQLITE_DONE) return;
    // Our statements are fixed, so a plain error means that the tables are not the ones we made.
    const bool damaged = status == SQLITE_CORRUPT || status == SQLITE_NOTADB || status == SQLITE_ERROR;
    throw SqliteError(sqlite3_errmsg(connection_.get()), damaged, troubleOf(status));
}

}  // namespace pellora::platform
