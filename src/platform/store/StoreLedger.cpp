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
    if (!files().exists(fileName)) return {};
    try {
        return nlohmann::json::parse(files().read(fileName).value_or("")).get<StoreLedger>();
    } catch (const nlohmann::json::exception& error) {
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
