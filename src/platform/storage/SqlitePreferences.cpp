#include "platform/storage/SqlitePreferences.h"

#include <utility>

#include "engine/core/Log.h"

namespace pellora::platform {

namespace {
/// The longest value the game stores, the features config, takes a few dozen kilobytes. A longer one is
/// damage, and is never read into memory.
constexpr std::int64_t longestValue = 1 << 20;
constexpr const char* overlong = "length(CAST(key AS BLOB)) + length(CAST(value AS BLOB)) > ?1";
/// The mover's restart holds the write lock for one sync of the journal's header; a commit waits that long
/// rather than fail, unless the disk has stopped answering.
constexpr std::chrono::milliseconds moverWriteLimit{5'000};

/// Keeps the overlong values as `KEY.damaged`, where their content is not read either.
void setAsideOverlong(Sqlite& database) {
    const auto keys = database.run(
        fmt::format("SELECT key FROM prefs WHERE {} AND key NOT LIKE '%.damaged'", overlong), {longestValue});
    for (const Sqlite::Row& row : keys) {
        const auto* key = std::get_if<std::string>(&row[0]);
        if (!key) continue;
        logError("The preference {} is longer than any that the game stores and is not used", *key);
        try {
            database.transaction([&] {
                database.run("REPLACE INTO prefs SELECT key || '.damaged', value FROM prefs WHERE key = ?1",
                             {*key});
                database.run("DELETE FROM prefs WHERE key = ?1", {*key});
            });
        } catch (const SqliteError& error) {
            // It stays where it is, and is passed over at every start until the disk takes the change.
            logWarning("Cannot keep the preference {} aside: {}", *key, error.what());
        }
    }
}
}  // namespace

SqlitePreferences::SqlitePreferences(const std::filesystem::path& file)
    : database_(Sqlite::openOrReplace(file, [this](Sqlite& database) { load(database); })) {
    try {
        mover_.emplace(file);
        database_.waitForWriters(moverWriteLimit);
    } catch (const SqliteError& error) {
        mover_.reset();
        logWarning("The preferences' checkpoints run on the main thread: {}", error.what());
    }
}

SqlitePreferences::~SqlitePreferences() {
    // The app is ending, so there is nobody left to tell.
    store();
}

void SqlitePreferences::load(Sqlite& database) {
    database.checkIntegrity();
    database.run("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");
    setAsideOverlong(database);
    // What was kept aside is known to be there, without its content.
    const std::string query = fmt::format(
        "SELECT key, CASE WHEN {0} THEN '' ELSE value END FROM prefs "
        "WHERE value IS NOT NULL AND (NOT {0} OR key LIKE '%.damaged')",
        overlong);
    for (Sqlite::Row& row : database.run(query, {longestValue})) {
        if (const auto* key = std::get_if<std::string>(&row[0])) values_[*key] = std::move(row[1]);
    }
}

template <class T>
const T* SqlitePreferences::find(std::string_view key) const {
    const auto entry = values_.find(key);
    return entry == values_.end() ? nullptr : std::get_if<T>(&entry->second);
}

int SqlitePreferences::getInt(std::string_view key, int fallback) const {
    const auto* integer = find<std::int64_t>(key);
    return integer && std::in_range<int>(*integer) ? static_cast<int>(*integer) : fallback;
}

float SqlitePreferences::getFloat(std::string_view key, float fallback) const {
    if (const auto* real = find<double>(key)) return static_cast<float>(*real);
    if (const auto* integer = find<std::int64_t>(key)) return static_cast<float>(*integer);
    return fallback;
}

std::string SqlitePreferences::getString(std::string_view key, std::string_view fallback) const {
    const auto* text = find<std::string>(key);
    return text ? *text : std::string(fallback);
}

void SqlitePreferences::set(std::string_view key, Sqlite::Value value) {
    Sqlite::Value& held = values_[std::string(key)];
    if (held == value) return;
    held = std::move(value);
    changed_.emplace(key);
}

void SqlitePreferences::deleteKey(std::string_view key) {
    if (values_.erase(std::string(key)) > 0) changed_.emplace(key);
}

void SqlitePreferences::deleteAll() {
    for (const auto& entry : values_) changed_.insert(entry.first);
    values_.clear();
}

bool SqlitePreferences::flush() {
    const std::optional<WriteTrouble> trouble = store();
    if (trouble) tellWriteTrouble(*trouble);
    return !trouble;
}

std::optional<WriteTrouble> SqlitePreferences::store() {
    if (!changed_.empty()) {
        try {
            database_.transaction([this] { storeChanges(); });
        } catch (const SqliteError& error) {
            if (!std::exchange(failing_, true)) logWarning("Cannot store the preferences: {}", error.what());
            return error.trouble.value_or(WriteTrouble::Failed);
        }
        changed_.clear();
        failing_ = false;
        unmoved_ = true;
    }
    // A journal that is not moved into the file grows with every commit.
    if (unmoved_) unmoved_ = !moveJournal();
    return std::nullopt;
}

bool SqlitePreferences::moveJournal() {
    // A checkpoint costs more than a commit, so it waits until the journal holds half its room: the
    // commits that come while the mover works still fit in the other half.
    const std::int64_t bytes = database_.journalBytes();
    if (bytes < Sqlite::journalBytesKept / 2) return true;
    if (!mover_) return database_.checkpoint();
    if (bytes < Sqlite::journalBytesKept) {
        mover_->request();
        return true;
    }
    // Commits faster than the mover's checkpoints, or a disk that refuses them, must not let it grow on.
    return mover_->moveNow();
}

void SqlitePreferences::storeChanges() {
    for (const std::string& key : changed_) {
        if (const auto entry = values_.find(key); entry != values_.end()) {
            database_.run("INSERT OR REPLACE INTO prefs(key, value) VALUES (?, ?)", {key, entry->second});
        } else {
            database_.run("DELETE FROM prefs WHERE key = ?", {key});
        }
    }
}

}  // namespace pellora::platform
