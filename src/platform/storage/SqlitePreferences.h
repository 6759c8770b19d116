// Preferences held in memory and stored in a SQLite file.
#pragma once

#include <map>
#include <optional>
#include <set>

#include "platform/storage/JournalMover.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/Sqlite.h"

namespace pellora::platform {

class SqlitePreferences : public Preferences {
public:
    /// A damaged file is kept aside; any other failure throws `SqliteError`.
    explicit SqlitePreferences(const std::filesystem::path& file);
    ~SqlitePreferences() override;

    bool hasKey(std::string_view key) const override { return values_.contains(key); }
    int getInt(std::string_view key, int fallback) const override;
    float getFloat(std::string_view key, float fallback) const override;
    std::string getString(std::string_view key, std::string_view fallback) const override;

    void setInt(std::string_view key, int value) override { set(key, std::int64_t{value}); }
    void setFloat(std::string_view key, float value) override { set(key, double{value}); }
    void setString(std::string_view key, std::string_view value) override { set(key, std::string(value)); }
    void deleteKey(std::string_view key) override;
    void deleteAll() override;

    /// Commits on this thread, so that what it stored survives a kill once it returns true, and tells the
    /// player when the disk refuses the changes. The journal is moved into the file on another thread.
    bool flush() final;

private:
    /// None once every change is stored.
    std::optional<WriteTrouble> store();
    void load(Sqlite& database);
    void set(std::string_view key, Sqlite::Value value);
    void storeChanges();
    /// True unless a checkpoint that was due failed here.
    bool moveJournal();
    template <class T>
    const T* find(std::string_view key) const;

    std::map<std::string, Sqlite::Value, std::less<>> values_;
    /// Keys set or deleted since the last flush that succeeded.
    std::set<std::string> changed_;
    bool failing_ = false;
    /// Commits wait in the journal for a checkpoint.
    bool unmoved_ = false;
    Sqlite database_;
    /// None where a second connection could not be opened: the checkpoints then run here.
    std::optional<JournalMover> mover_;
};

}  // namespace pellora::platform
