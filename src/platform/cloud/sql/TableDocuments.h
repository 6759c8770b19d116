// Documents in the table `documents(collection, id, body)`, which the game reads and writes as it likes.
#pragma once

#include "platform/cloud/sql/Documents.h"

namespace pellora::platform {

/// For a database that belongs to this device alone.
class TableDocuments final : public Documents {
public:
    std::optional<Document> get(SqlDatabase& database, const std::string& collection,
                                const std::string& id) override;
    std::vector<Document> find(SqlDatabase& database, const Query& query) override;
    std::int64_t count(SqlDatabase& database, const Query& query) override;
    void commit(SqlDatabase& database, const WriteBatch& batch) override;
};

}  // namespace pellora::platform
