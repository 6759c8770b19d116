// Cloud documents kept in an SQL database, served on a thread of their own.
#pragma once

#include <memory>

#include "platform/cloud/Cloud.h"
#include "platform/cloud/RequestWorker.h"
#include "platform/cloud/sql/Documents.h"

namespace pellora::platform {

class SqlCloud final : public Cloud {
public:
    /// Well below the 15 s after which the settings screen stops waiting for a deletion.
    static constexpr std::chrono::seconds defaultTimeLimit{8};

    SqlCloud(std::unique_ptr<SqlDatabase> database, std::unique_ptr<Documents> documents,
             std::chrono::milliseconds timeLimit = defaultTimeLimit);

    void start(Lifetime owner, OnOutcome then) override;
    void get(std::string collection, std::string id, Lifetime owner,
             OnAnswer<std::optional<Document>> then) override;
    void find(Query query, Lifetime owner, OnAnswer<std::vector<Document>> then) override;
    void count(Query query, Lifetime owner, OnAnswer<std::int64_t> then) override;
    void commit(WriteBatch batch, Lifetime owner, OnOutcome then) override;

private:
    template <class Job, class Then>
    void request(Job job, Lifetime owner, Then then);

    std::unique_ptr<SqlDatabase> database_;
    std::unique_ptr<Documents> documents_;
    RequestWorker requests_;
};

}  // namespace pellora::platform
