/*
 * Turns each cloud operation into a job for the request worker, which runs it against the database
 * and hands the answer to the caller's callback. Reads and commits pass through request(), which
 * calls beginRequest() before the job so that the database has a deadline and an open connection.
 * start() goes to the worker directly. Both routes also hand over a callback that disconnects the
 * database.
 */
#include "platform/cloud/sql/SqlCloud.h"

namespace pellora::platform {

// The jobs capture `this` and dereference both pointers, so neither may be null. requests_ is
// declared last in the class and is therefore destroyed first, while the database and documents
// still exist.
SqlCloud::SqlCloud(std::unique_ptr<SqlDatabase> database, std::unique_ptr<Documents> documents,
                   std::chrono::milliseconds timeLimit)
    : database_(std::move(database)), documents_(std::move(documents)), requests_(timeLimit) {}

/// Submits a job that needs the network and a connection; one that fails leaves the connection.
template <class Job, class Then>
void SqlCloud::request(Job job, Lifetime owner, Then then) {
    requests_.request(
        [this, job = std::move(job)](const Deadline& deadline) {
            database_->beginRequest(deadline);
            return job(*database_, *documents_);
        },
        std::move(owner), std::move(then), [this] { database_->disconnect(); });
}

void SqlCloud::start(Lifetime owner, OnOutcome then) {
    requests_.submit(
        [this] {
            // This part needs no network, so it takes no deadline and does not call
            // beginRequest().
            database_->start();
            return std::monostate();
        },
        std::move(owner), std::move(then), [this] { database_->disconnect(); });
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
            // A throw in here can leave a transaction half done. Nothing in this job rolls it
            // back; that falls to disconnect().
            documents.commit(database, batch);
            return std::monostate();
        },
        std::move(owner), std::move(then));
}

}  // namespace pellora::platform
