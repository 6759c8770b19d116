// `dormant` holds the data model of modes and features that the sand game does not offer. No feature reads
// or stores these records. Their integer flags hold `Status::YES` or `Status::NO`.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/time/DateTime.h"
#include "foundation/json/Fields.h"
#include "foundation/records/Status.h"
#include "foundation/text/NullableText.h"
#include "platform/storage/JsonValue.h"

namespace pellora::dormant {

template <class T>
using NullableList = std::optional<std::vector<T>>;

}  // namespace pellora::dormant
