// What the cloud's requests do on a database.
#pragma once

#include <optional>

#include "platform/cloud/Document.h"
#include "platform/cloud/Query.h"
#include "platform/cloud/sql/SqlDatabase.h"

namespace pellora::platform {

/// Used on the cloud's worker only. Each throws its failures as a `std::runtime_error` whose text holds no
/// secret.
class Documents {
public:
    virtual ~Documents() = default;

    virtual std::optional<Document> get(SqlDatabase& database, const std::string& collection,
                                        const std::string& id) = 0;
    virtual std::vector<Document> find(SqlDatabase& database, const Query& query) = 0;
    virtual std::int64_t count(SqlDatabase& database, const Query& query) = 0;
    virtual void commit(SqlDatabase& database, const WriteBatch& batch) = 0;
};

/// A damaged body counts as one without fields, so that it cannot hide the documents around it.
Fields parseBody(const std::string& body);

/// The text that a document is stored as. A text that is not UTF-8 is mended.
std::string bodyText(const Fields& fields);

}  // namespace pellora::platform
