// Reading what the game stored, so that one field that no longer fits costs only that field.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "foundation/json/Json.h"

namespace pellora {

/// Logs each given-up field by its name under `what`; never its value, which may be anything.
void logRepairs(std::string_view what, const std::vector<JsonRepair>& repairs);
void logUnreadable(std::string_view what);

/// Reads stored text field by field (`fromJsonRepairing`) and logs what it gave up. None when the text is
/// empty or "null", and, logged, when it is not JSON or not a record where one should be.
template <class T>
std::optional<T> readStored(std::string_view text, std::string_view what,
                            JsonMatch match = JsonMatch::Lenient) {
    if (text.empty()) return std::nullopt;
    std::vector<JsonRepair> repairs;
    try {
        std::optional<T> value = fromJsonRepairing<T>(text, repairs, match);
        logRepairs(what, repairs);
        return value;
    } catch (const JsonError&) {
        logUnreadable(what);
        return std::nullopt;
    }
}

}  // namespace pellora
