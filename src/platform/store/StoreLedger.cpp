#include "platform/store/StoreLedger.h"

#include <nlohmann/json.hpp>

#include "platform/storage/Files.h"

namespace pellora::platform {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Purchase, productId, transactionId)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(StoreLedger, owned, unconfirmed)

namespace {
constexpr const char* fileName = "store.json";
}

StoreLedger StoreLedger::load() {
    const FileContent file = files().load(fileName);
    if (file.status == FileContent::Status::Missing) return {};
    if (file.status == FileContent::Status::Refused) {
        // The start checks for this, so the file was made unreadable while the game ran. It is no damage.
        logError("Cannot read {}: {}", fileName, file.reason);
        return {};
    }
    try {
        if (!file.read()) throw std::runtime_error(file.reason);
        return nlohmann::json::parse(file.bytes).get<StoreLedger>();
    } catch (const std::exception& error) {
        logWarning("{} is damaged and is kept aside: {}", fileName, error.what());
        files().keepAside(fileName);
        return {};
    }
}

void StoreLedger::save(Lifetime owner, std::function<void(bool)> done) const {
    files().write(fileName, nlohmann::json(*this).dump(), std::move(owner), std::move(done));
    files().drain();
}

}  // namespace pellora::platform
