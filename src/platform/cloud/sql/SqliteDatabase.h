// The documents in a file on this device.
#pragma once

#include <optional>

#include "engine/core/Dispatcher.h"
#include "platform/cloud/sql/SqlDatabase.h"
#include "platform/storage/Sqlite.h"

namespace pellora::platform {

/// A file waits for nobody, so deadlines do not apply: every request made before quitting is served.
class SqliteDatabase final : public SqlDatabase {
public:
    /// Made on the main thread, where a refused write is told.
    explicit SqliteDatabase(std::filesystem::path file);

    const SqlDialect& dialect() const override;
    void start() override;
    void beginRequest(const Deadline&) override { start(); }
    std::vector<Row> run(const SqlStatement& statement) override;
    void disconnect() override { connection_.reset(); }
    DateTime utcNow() override;

private:
    std::filesystem::path file_;
    std::optional<Sqlite> connection_;
    /// Checking the whole file is slow, so it is done only after a request has met damage.
    bool suspect_ = false;
    Dispatcher& mainThread_;
    Lifetime tellOwner_;
};

}  // namespace pellora::platform
