// Cloud documents kept by the game server, which the game reaches over HTTPS.
#pragma once

#include <memory>

#include "engine/core/Worker.h"
#include "platform/cloud/Cloud.h"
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

    /// The time limit runs from the moment of asking, so requests that queue up behind a dead server fail
    /// together and not one after another.
    ServerCloud(std::string url, std::filesystem::path keysFile,
                std::chrono::milliseconds timeLimit = defaultTimeLimit, std::string certificates = {});
    /// Gives the requests that are still waiting a moment to reach the server.
    ~ServerCloud() override;

    void start(Lifetime owner, OnOutcome then) override;
    void get(std::string collection, std::string id, Lifetime owner,
             OnAnswer<std::optional<Document>> then) override;
    void find(Query query, Lifetime owner, OnAnswer<std::vector<Document>> then) override;
    void count(Query query, Lifetime owner, OnAnswer<std::int64_t> then) override;
    void commit(WriteBatch batch, Lifetime owner, OnOutcome then) override;

private:
    template <class Job, class Then>
    void submit(Job job, Lifetime owner, Then then);
    template <class Job, class Then>
    void request(Job job, Lifetime owner, Then then);

    /// The body that proves the player.
    Fields proven(const std::string& userId);
    std::vector<Document> board(const Query& query, const Fields& filter, const Deadline& deadline);
    void apply(const Write& write, const Deadline& deadline);

    std::string url_;
    PlayerKeys keys_;
    ServerConnection connection_;
    std::chrono::milliseconds timeLimit_;
    Deadline::Cutoff cutoff_{Deadline::Clock::time_point::max()};
    Worker worker_{Worker::AtEnd::Finish};
};

}  // namespace pellora::platform
