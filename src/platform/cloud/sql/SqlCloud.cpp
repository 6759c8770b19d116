#include "platform/cloud/sql/SqlCloud.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "platform/device/Device.h"

namespace pellora::platform {

namespace {

constexpr std::chrono::seconds graceAtQuit{1};

}  // namespace

SqlCloud::SqlCloud(std::unique_ptr<SqlDatabase> database, std::unique_ptr<Documents> documents,
                   std::chrono::milliseconds timeLimit)
    : database_(std::move(database)), documents_(std::move(documents)), timeLimit_(timeLimit) {}

SqlCloud::~SqlCloud() {
    cutoff_ = Deadline::Clock::now() + graceAtQuit;
}

/// Runs `job` on the worker and answers with its value, or with what it threw.
template <class Job, class Then>
void SqlCloud::submit(Job job, Lifetime owner, Then then) {
    using Result = Answer<std::invoke_result_t<Job&>>;
    worker_.run(
        std::move(owner),
        [this, job = std::move(job)] {
            try {
                return Result::success(job());
            } catch (const std::exception& failure) {
                database_->disconnect();
                logWarning("Cloud documents: {}", failure.what());
                return Result::failure(failure.what());
            }
        },
        [then = std::move(then)](const Result& result) {
            if (then) then(result);
        });
}

/// Submits a job that needs the network and a connection.
template <class Job, class Then>
void SqlCloud::request(Job job, Lifetime owner, Then then) {
    submit(
        [this, job = std::move(job), offline = !device().reachable(),
         deadline = Deadline(timeLimit_, cutoff_)] {
            if (offline) throw std::runtime_error(offlineError);
            database_->beginRequest(deadline);
            return job(*database_, *documents_);
        },
        std::move(owner), std::move(then));
}

void SqlCloud::start(Lifetime owner, OnOutcome then) {
    submit(
        [this] {
            database_->start();
            return std::monostate();
        },
        std::move(owner), std::move(then));
}

void SqlCloud::get(std::string collection, std::string id, Lifetime owner,
                   OnAnswer<std::optional<Document>> then) {
    request(
        [collection = std::move(collection), id = std::move(id)](
            SqlDatabase& database, Documents& documents) { return documents.get(database, collection, id); },
        std::move(owner), std::move(then));
}

void SqlCloud::find(Query query, Lifetime owner, OnAnswer<std::vector<Document>> then) {
    request([query = std::move(query)](SqlDatabase& database,
                                       Documents& documents) { return documents.find(database, query); },
            std::move(owner), std::move(then));
}

void SqlCloud::count(Query query, Lifetime owner, OnAnswer<std::int64_t> then) {
    request([query = std::move(query)](SqlDatabase& database,
                                       Documents& documents) { return documents.count(database, query); },
            std::move(owner), std::move(then));
}

void SqlCloud::commit(WriteBatch batch, Lifetime owner, OnOutcome then) {
    request(
        [batch = std::move(batch)](SqlDatabase& database, Documents& documents) {
            documents.commit(database, batch);
            return std::monostate();
        },
        std::move(owner), std::move(then));
}

}  // namespace pellora::platform
