#include "foundation/json/StoredJson.h"

#include "engine/core/Log.h"

namespace pellora {

void logRepairs(std::string_view what, const std::vector<JsonRepair>& repairs) {
    for (const JsonRepair& repair : repairs) {
        logWarning("{}: the field {} cannot be read and takes its default: {}", what, repair.field,
                   repair.reason);
    }
}

void logUnreadable(std::string_view what) {
    logWarning("{} cannot be read and is not used", what);
}

}  // namespace pellora
