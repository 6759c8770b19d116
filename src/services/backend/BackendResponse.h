// The answer to a document operation of `BackendManager`, and documents as records.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/json/Json.h"
#include "platform/cloud/Document.h"

namespace pellora {

enum class ResponseTypes { Complete, CompleteWithNoData, unComplete };

struct BackendResponse {
    /// False also for a query that found nothing.
    bool isSuccess = false;
    std::string Message;
    ResponseTypes Type = ResponseTypes::unComplete;
    std::vector<platform::Document> snapshots;
    int count = 0;
};

/// None when a field does not fit: anyone may have written the document.
template <class T>
std::optional<T> SnapshotToT(const platform::Document& snapshot) {
    return fromJson<T>(snapshot.fields.dump());
}

template <class Record>
platform::Fields toFields(const Record& record) {
    return platform::Fields::parse(toJson(record));
}

}  // namespace pellora
