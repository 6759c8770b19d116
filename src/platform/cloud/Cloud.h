// The cloud document database: collections of JSON documents, each under an id.
#pragma once

#include "engine/core/Port.h"
#include "platform/Answer.h"
#include "platform/cloud/Document.h"
#include "platform/cloud/Query.h"

namespace pellora::platform {

/// Requests are served in the order in which they were made, and each is answered in bounded time. A write is
/// made even if its owner has gone. While the device is offline every request but `start` fails.
class Cloud {
public:
    virtual ~Cloud() = default;

    /// Checks that this device can run the backend at all. It needs no network, so a server that is down
    /// fails only the requests made meanwhile.
    virtual void start(Lifetime owner, OnOutcome then) = 0;

    /// A document that does not exist is a success with no value.
    virtual void get(std::string collection, std::string id, Lifetime owner,
                     OnAnswer<std::optional<Document>> then) = 0;
    virtual void find(Query query, Lifetime owner, OnAnswer<std::vector<Document>> then) = 0;
    /// How many documents `find` would give.
    virtual void count(Query query, Lifetime owner, OnAnswer<std::int64_t> then) = 0;
    virtual void commit(WriteBatch batch, Lifetime owner, OnOutcome then) = 0;

    /// Creates the document or replaces it whole.
    void set(std::string collection, std::string id, Fields fields, Lifetime owner = {}, OnOutcome then = {});
    /// Creates a document under a new id, which it returns.
    std::string add(std::string collection, Fields fields, Lifetime owner = {}, OnOutcome then = {});
    void remove(std::string collection, std::string id, Lifetime owner = {}, OnOutcome then = {});
};

/// `cloud.db` in the data folder, or the game server of the setting `cloudUrl`.
inline Cloud& cloud() {
    return port<Cloud>();
}

}  // namespace pellora::platform
