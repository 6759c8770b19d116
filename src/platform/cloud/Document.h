// What the cloud database stores, and the changes that can be made to it.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/time/DateTime.h"

namespace pellora::platform {

/// A JSON object. Other players write documents too, so check a field's type before reading it.
using Fields = nlohmann::json;

struct Document {
    std::string id;
    Fields fields;
};

/// A field value for a moment: the text "yyyy-MM-ddTHH:mm:ssZ".
Fields timestamp(DateTime utc);
/// A field value that the database replaces by the `timestamp` of its own clock when it writes.
Fields serverTimestamp();

struct Write {
    enum class Kind { Set, Update, Replace, Remove };

    Kind kind = Kind::Set;
    std::string collection;
    std::string id;
    Fields fields;
    /// What a replaced document must still hold.
    Fields expected;
};

/// Changes that are made all together or not at all.
class WriteBatch {
public:
    /// Creates the document or replaces it whole.
    WriteBatch& set(std::string collection, std::string id, Fields fields);
    /// Replaces these fields and keeps the others. The batch fails if there is no such document.
    WriteBatch& update(std::string collection, std::string id, Fields fields);
    /// Replaces the document whole, if it still holds `expected` as it was read. The batch fails if it holds
    /// anything else, or if there is no such document, so that two devices cannot both take it.
    WriteBatch& replace(std::string collection, std::string id, Fields expected, Fields fields);
    /// It is no failure if there is no such document.
    WriteBatch& remove(std::string collection, std::string id);

    const std::vector<Write>& writes() const { return writes_; }

private:
    std::vector<Write> writes_;
};

}  // namespace pellora::platform
