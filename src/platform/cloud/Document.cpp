/*
 * Builds the values and write lists that a driver later carries out. The batch methods only append
 * to writes_, in call order and without checking anything, and return the batch for chaining.
 */
#include "platform/cloud/Document.h"

namespace pellora::platform {

Fields timestamp(DateTime utc) {
    return utc.format("yyyy-MM-ddTHH:mm:ssZ");
}

Fields serverTimestamp() {
    return Fields::object({{"$serverTimestamp", true}});
}

WriteBatch& WriteBatch::set(std::string collection, std::string id, Fields fields) {
    writes_.push_back({Write::Kind::Set, std::move(collection), std::move(id), std::move(fields)});
    return *this;
}

WriteBatch& WriteBatch::update(std::string collection, std::string id, Fields fields) {
    writes_.push_back({Write::Kind::Update, std::move(collection), std::move(id), std::move(fields)});
    return *this;
}

WriteBatch& WriteBatch::replace(std::string collection, std::string id, Fields expected, Fields fields) {
    // Write holds fields before expected, the reverse of this method's parameters. Both have the
    // same type, so a swap would compile unnoticed.
    writes_.push_back(
        {Write::Kind::Replace, std::move(collection), std::move(id), std::move(fields), std::move(expected)});
    return *this;
}

WriteBatch& WriteBatch::remove(std::string collection, std::string id) {
    writes_.push_back({Write::Kind::Remove, std::move(collection), std::move(id), Fields::object()});
    return *this;
}

}  // namespace pellora::platform
