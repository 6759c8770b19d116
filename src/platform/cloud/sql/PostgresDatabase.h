// A PostgreSQL server, which all players share.
#pragma once

#include <optional>

#include "platform/cloud/sql/PostgresConnection.h"

namespace pellora::platform {

class PostgresDatabase final : public SqlDatabase {
public:
    explicit PostgresDatabase(std::string url) : url_(std::move(url)) {}

    const SqlDialect& dialect() const override;
    void start() override {}
    void beginRequest(const Deadline& deadline) override;
    std::vector<Row> run(const SqlStatement& statement) override;
    void disconnect() override { connection_.reset(); }
    DateTime utcNow() override;

private:
    std::string url_;
    // Both optionals are empty until the first beginRequest(), and run() reads them with value(),
    // so a run() before it throws. disconnect() empties only connection_, which makes the next
    // beginRequest() connect again with its own deadline.
    std::optional<Deadline> deadline_;
    std::optional<PostgresConnection> connection_;
};

}  // namespace pellora::platform
