// A thin layer over SQLite for the platform's stores. Every failure is a `SqliteError`.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "platform/storage/WriteTrouble.h"

struct sqlite3;

namespace pellora::platform {

class SqliteError : public std::runtime_error {
public:
    SqliteError(const std::string& message, bool damaged, std::optional<WriteTrouble> trouble = {})
        : std::runtime_error(message), damaged(damaged), trouble(trouble) {}
    /// For a fault in one of the files that SQLite keeps beside the database.
    SqliteError(const std::string& message, std::filesystem::path companion)
        : std::runtime_error(message), damaged(false), companion(std::move(companion)) {}

    /// The fault lies in the file's content, not in the disk or a lock.
    bool damaged;
    /// Set when the disk refused to take a change; none for damage, locks and our own mistakes.
    std::optional<WriteTrouble> trouble;
    /// The journal or shared-memory file at fault; empty when it is the database file itself.
    std::filesystem::path companion;
};

/// One connection, in WAL mode: a commit survives a kill without waiting for the disk. For one thread at a
/// time. The journal is kept small, so that the game plays on a nearly full disk: `checkpoint` moves it
/// into the file, and the next commit then writes it again from its start.
class Sqlite {
public:
    using Value = std::variant<std::monostate, std::int64_t, double, std::string>;
    using Row = std::vector<Value>;

    explicit Sqlite(const std::filesystem::path& file);

    /// Opens `file` and runs `setUp`, which makes the tables and reads what it needs. If that finds the file
    /// damaged, the file is kept aside as NAME.damaged and `setUp` runs again on an empty one.
    static Sqlite openOrReplace(const std::filesystem::path& file, const std::function<void(Sqlite&)>& setUp);

    /// Runs one statement, with `parameters` bound to its question marks.
    std::vector<Row> run(const std::string& sql, std::span<const Value> parameters = {});
    std::vector<Row> run(const std::string& sql, std::initializer_list<Value> parameters) {
        return run(sql, std::span(parameters.begin(), parameters.size()));
    }

    /// Keeps all that `work` changes or, if anything throws, none of it.
    void transaction(const std::function<void()>& work);

    /// Reads the whole file, and throws if any of it is damaged.
    void checkIntegrity();

    /// Copies every commit from the journal into the file. False, with nothing lost, when the disk has no
    /// room for the file to grow, or another connection is checkpointing; the journal then keeps the commits
    /// until a later checkpoint.
    bool checkpoint();
    /// Starts the journal afresh after a complete checkpoint, with a commit that changes nothing. Starting it
    /// syncs the journal's header, and this way that falls to this connection, not to the next commit of
    /// another. False where another connection was committing, whose commit then starts it, or where the
    /// disk refused; nothing is lost either way.
    bool restartJournal();
    /// Lets a commit wait up to `limit` while another connection of this process holds the write lock.
    void waitForWriters(std::chrono::milliseconds limit);
    /// What the journal held after this connection's last commit, or 0 after its own checkpoint succeeded.
    /// A checkpoint through another connection shows only at the next commit, which starts the journal
    /// afresh.
    std::int64_t journalBytes() const { return std::int64_t{*journalPages_} * pageBytes_; }

    /// What the journal is cut back to once it has been checkpointed. It keeps that much room of its own,
    /// so that small commits go on when the disk has filled up.
    static constexpr int journalBytesKept = 64 << 10;

private:
    void check(int status) const;
    std::optional<WriteTrouble> troubleOf(int status) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
    /// Pages in the journal after the last commit, as SQLite tells them; on the heap, where a moved
    /// connection still finds it.
    std::unique_ptr<int> journalPages_ = std::make_unique<int>(0);
    int pageBytes_ = 4096;
};

}  // namespace pellora::platform
