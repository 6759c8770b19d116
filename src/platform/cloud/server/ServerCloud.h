// Cloud documents kept by the game server, which the game reaches over HTTPS.
#pragma once

#include <memory>

#include "platform/cloud/Cloud.h"
#include "platform/cloud/RequestWorker.h"
#include "platform/cloud/server/ServerConnection.h"
#include "platform/cloud/sql/PlayerKeys.h"

namespace pellora::platform {

/// Serves the requests that the game makes: the boards and the counts of players above, the player's own
/// profile, restore gift, purchase records and feedback, one write at a time. Every write and every read of
/// the player's own documents carries the player's secret. Other requests fail. Rows of other players on a
/// board carry a handle in place of their id.
class ServerCloud final : public Cloud {
public:
    /// Well below the 15 s after which the settings screen stops waiting for a deletion.
    static constexpr std::chrono::seconds defaultTimeLimit{8};

    ServerCloud(std::string url, std::filesystem::path keysFile,
                std::chrono::milliseconds timeLimit = defaultTimeLimit, std::string certificates = {});

    void start(Lifetime owner, OnOutcome then) override;
    void get(std::string collection, std::string id, Lifetime owner,
             OnAnswer<std::optional<Document>> then) override;
    void find(Query query, Lifetime owner, OnAnswer<std::vector<Document>> then) override;
    void count(Query query, Lifetime owner, OnAnswer<std::int64_t> then) override;
    void commit(WriteBatch batch, Lifetime owner, OnOutcome then) override;

private:
    /// The body that proves the player.
    Fields proven(const std::string& userId);
    std::vector<Document> board(const Query& query, const Fields& filter, const Deadline& deadline);
    void apply(const Write& write, const Deadline& deadline);

    std::string url_;
    PlayerKeys keys_;
    ServerConnection connection_;
    RequestWorker requests_;
};

}  // namespace pellora::platform
