/*
 * Stores each document as one row with a JSON body and carries out reads, queries and batches
 * through an SqlDatabase. Queries take their SQL from Statements, and bodies are converted by
 * parseBody() and bodyText(). commit() wraps all writes of a batch in one transaction, in which an
 * update or a replacement first reads the stored row. A failure is thrown with the transaction
 * still open, so the caller must disconnect.
 */
#include "platform/cloud/sql/TableDocuments.h"

#include <stdexcept>

#include <fmt/core.h>

#include "engine/core/Strings.h"

namespace pellora::platform {

namespace {

// `locking` is pasted into the SQL unchecked, so it must come from the dialect and not from data.
// No row gives nullopt.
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
    if (write.kind == Write::Kind::Update || write.kind == Write::Kind::Replace) {
        // The row is read under the dialect's lock and inside the batch's transaction, so it
        // cannot change between this read and the write that depends on it.
        auto stored = readDocument(database, write.collection, write.id, database.dialect().lockRows);
        if (!stored) throw std::runtime_error(fmt::format("No document {}/{}", write.collection, write.id));
        // A replacement goes through only if the stored fields equal the expected ones in full.
        // Its result then starts empty, so old fields that are not written again disappear.
        if (write.kind == Write::Kind::Replace && stored->fields != write.expected) {
            throw std::runtime_error(
                fmt::format("The document {}/{} has changed", write.collection, write.id));
        }
        // An update keeps the fields it does not name: {"a":1,"b":2} updated with {"b":3} gives
        // {"a":1,"b":3}. The merge is one level deep, so a nested object is replaced whole.
        if (write.kind == Write::Kind::Update) fields = std::move(stored->fields);
    }
    for (const auto& field : write.fields.items()) {
        // The placeholder for the server's time is recognised only as the whole value of a
        // top-level field; inside a nested value it is stored as it stands.
        fields[field.key()] =
            field.value() == serverTimestamp() ? timestamp(database.utcNow()) : field.value();
    }
    return fields;
}

void applyWrite(const Write& write, SqlDatabase& database) {
    if (write.collection.empty() || write.id.empty()) throw std::runtime_error("A document needs a name");

    if (write.kind == Write::Kind::Remove) {
        // Removing a document that does not exist matches no row and counts as success.
        database.run(
            {"DELETE FROM documents WHERE collection = $1 AND id = $2", {write.collection, write.id}});
        return;
    }
    // fieldsAfter() has already merged the old fields where needed, so an existing body is simply
    // overwritten.
    database.run(
        {"INSERT INTO documents (collection, id, body) VALUES ($1, $2, $3) "
         "ON CONFLICT (collection, id) DO UPDATE SET body = excluded.body",
         {write.collection, write.id, bodyText(fieldsAfter(write, database))}});
}

}  // namespace

Fields parseBody(const std::string& body) {
    // Parsing is told not to throw. A malformed body, or one that is not an object, reads as a
    // document without fields.
    Fields fields = Fields::parse(body, nullptr, false);
    return fields.is_object() ? std::move(fields) : Fields::object();
}

std::string bodyText(const Fields& fields) {
    // Writes compact JSON. Invalid UTF-8 is replaced with U+FFFD instead of making dump() throw.
    return fields.dump(-1, ' ', false, Fields::error_handler_t::replace);
}

std::optional<Document> TableDocuments::get(SqlDatabase& database, const std::string& collection,
                                            const std::string& id) {
    return readDocument(database, collection, id);
}

std::vector<Document> TableDocuments::find(SqlDatabase& database, const Query& query) {
    std::vector<Document> documents;
    for (const SqlDatabase::Row& row : database.run(findStatement(query, database.dialect()))) {
        documents.push_back({row[0], parseBody(row[1])});
    }
    return documents;
}

std::int64_t TableDocuments::count(SqlDatabase& database, const Query& query) {
    const auto rows = database.run(countStatement(query, database.dialect()));
    return parseNumber<std::int64_t>(rows.at(0).at(0)).value();
}

void TableDocuments::commit(SqlDatabase& database, const WriteBatch& batch) {
    database.run({std::string(database.dialect().beginWrite)});
    // The writes run in batch order on the same connection, so a later one sees what an earlier
    // one did to the same document.
    for (const Write& write : batch.writes()) applyWrite(write, database);
    database.run({"COMMIT"});
}

}  // namespace pellora::platform
