#include "platform/cloud/sql/SqlCloud.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "platform/device/Device.h"

namespace pellora::platform {

namespace {

constexpr std::chrono::seconds graceAtQuit{1};

/// A damaged body counts as one without fields, so that it cannot hide the documents around it.
Fields parseBody(const std::string& body) {
    Fields fields = Fields::parse(body, nullptr, false);
    return fields.is_object() ? std::move(fields) : Fields::object();
}

std::optional<Document> readDocument(SqlDatabase& database, const std::string& collection,
                                     const std::string& id, std::string_view locking = {}) {
    const auto rows =
        database.run({fmt::format("SELECT body FROM documents WHERE collection = $1 AND id = $2 {}", locking),
                      {collection, id}});
    if (rows.empty()) return std::nullopt;
    return Document{id, parseBody(rows[0][0])};
}

/// The whole document as it is after a set or an update.
Fields fieldsAfter(const Write& write, SqlDatabase& database) {
    if (!write.fields.is_object()) throw std::runtime_error("A document must be a JSON object");

    Fields fields = Fields::object();
    if (write.kind == Write::Kind::Update) {
        auto stored = readDocument(database, write.collection, write.id, database.dialect().lockRows);
        if (!stored) throw std::runtime_error(fmt::format("No document {}/{}", write.collection, write.id));
        fields = std::move(stored->fields);
    }
    for (const auto& field : write.fields.items()) {
        fields[field.key()] =
            field.value() == serverTimestamp() ? timestamp(database.utcNow()) : field.value();
    }
    return fields;
}

void applyWrite(const Write& write, SqlDatabase& database) {
    if (write.collection.empty() || write.id.empty()) throw std::runtime_error("A document needs a name");

    if (write.kind == Write::Kind::Remove) {
        database.run(
            {"DELETE FROM documents WHERE collection = $1 AND id = $2", {write.collection, write.id}});
        return;
    }
    const std::string body =
        fieldsAfter(write, database).dump(-1, ' ', false, Fields::error_handler_t::replace);
    database.run(
        {"INSERT INTO documents (collection, id, body) VALUES ($1, $2, $3) "
         "ON CONFLICT (collection, id) DO UPDATE SET body = excluded.body",
         {write.collection, write.id, body}});
}

}  // namespace

SqlCloud::SqlCloud(std::unique_ptr<SqlDatabase> database, std::chrono::milliseconds timeLimit)
    : database_(std::move(database)), timeLimit_(timeLimit) {}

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
            return job(*database_);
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
    request([collection = std::move(collection),
             id = std::move(id)](SqlDatabase& database) { return readDocument(database, collection, id); },
            std::move(owner), std::move(then));
}

void SqlCloud::find(Query query, Lifetime owner, OnAnswer<std::vector<Document>> then) {
    request(
        [query = std::move(query)](SqlDatabase& database) {
            std::vector<Document> documents;
            for (const SqlDatabase::Row& row : database.run(findStatement(query, database.dialect()))) {
                documents.push_back({row[0], parseBody(row[1])});
            }
            return documents;
        },
        std::move(owner), std::move(then));
}

void SqlCloud::count(Query query, Lifetime owner, OnAnswer<std::int64_t> then) {
    request(
        [query = std::move(query)](SqlDatabase& database) {
            const auto rows = database.run(countStatement(query, database.dialect()));
            return parseNumber<std::int64_t>(rows.at(0).at(0)).value();
        },
        std::move(owner), std::move(then));
}

void SqlCloud::commit(WriteBatch batch, Lifetime owner, OnOutcome then) {
    request(
        [batch = std::move(batch)](SqlDatabase& database) {
            database.run({std::string(database.dialect().beginWrite)});
            for (const Write& write : batch.writes()) applyWrite(write, database);
            database.run({"COMMIT"});
            return std::monostate();
        },
        std::move(owner), std::move(then));
}

}  // namespace pellora::platform
