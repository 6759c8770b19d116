// The game's documents on the shared server, through the functions that it grants to players.
#pragma once

#include "platform/cloud/sql/Documents.h"
#include "platform/cloud/sql/PlayerKeys.h"

namespace pellora::platform {

/// Serves the requests that the game makes: the boards and the counts of players above, the player's own
/// profile, restore gift, purchase records and feedback. Every write and every read of the player's own
/// documents carries the player's secret. Other requests fail.
class PlayerDocuments final : public Documents {
public:
    explicit PlayerDocuments(std::filesystem::path keysFile) : keys_(std::move(keysFile)) {}

    std::optional<Document> get(SqlDatabase& database, const std::string& collection,
                                const std::string& id) override;
    std::vector<Document> find(SqlDatabase& database, const Query& query) override;
    std::int64_t count(SqlDatabase& database, const Query& query) override;
    void commit(SqlDatabase& database, const WriteBatch& batch) override;

private:
    void apply(SqlDatabase& database, const Write& write);
    /// The player's secret, once the server knows it as theirs.
    std::string claimed(SqlDatabase& database, const std::string& id);

    PlayerKeys keys_;
    /// The first player that this game has proven itself as, whose row of a board is its own.
    std::optional<std::string> asker_;
};

}  // namespace pellora::platform
