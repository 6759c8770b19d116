#include "platform/store/StoreLedger.h"

#include <nlohmann/json.hpp>

#include "platform/storage/Files.h"
#include "platform/storage/JsonValue.h"

namespace pellora::platform {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Purchase, productId, transactionId)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(StoreLedger, owned, unconfirmed)

namespace {
constexpr const char* fileName = "store.json";
/// Each entry is a few dozen bytes, so this holds thousands of purchases.
constexpr std::uintmax_t largestLedger = 256 << 10;

using Kind = JsonValue::Kind;

const JsonValue* member(const JsonValue& object, std::string_view key) {
    const auto found = std::ranges::find(object.items, key, &JsonValue::key);
    return found == object.items.end() ? nullptr : &*found;
}

std::optional<std::string> text(const JsonValue* value) {
    if (!value || value->kind != Kind::String || value->unreadable) return std::nullopt;
    return value->text;
}

std::optional<Purchase> purchase(const JsonValue& entry) {
    if (entry.kind != Kind::Object) return std::nullopt;
    auto productId = text(member(entry, "productId"));
    auto transactionId = text(member(entry, "transactionId"));
    if (!productId || !transactionId) return std::nullopt;
    return Purchase{std::move(*productId), std::move(*transactionId)};
}

/// Each entry of the list `key` that `read` takes goes to `add`; the others are dropped and logged, so that
/// one that cannot be read never costs the others. A list missing altogether is empty.
template <class Read, class Add>
void readEntries(const JsonValue& ledger, std::string_view key, Read read, Add add) {
    const JsonValue* list = member(ledger, key);
    if (!list) return;
    if (list->kind != Kind::Array) throw std::runtime_error(fmt::format("its {} is no list", key));
    for (std::size_t i = 0; i < list->items.size(); ++i) {
        if (auto entry = read(list->items[i])) {
            add(std::move(*entry));
        } else {
            logWarning("{}: the entry {}[{}] cannot be read and is dropped", fileName, key, i);
        }
    }
}

StoreLedger fromText(const std::string& content) {
    const JsonValue json = JsonValue::parse(content, true);
    if (json.kind != Kind::Object) throw std::runtime_error("it is not a JSON object");
    StoreLedger ledger;
    readEntries(
        json, "owned", [](const JsonValue& entry) { return text(&entry); },
        [&ledger](std::string id) { ledger.owned.insert(std::move(id)); });
    readEntries(json, "unconfirmed", purchase,
                [&ledger](Purchase entry) { ledger.unconfirmed.push_back(std::move(entry)); });
    return ledger;
}
}  // namespace

StoreLedger StoreLedger::load() {
    const FileContent file = files().load(fileName, largestLedger);
    if (file.status == FileContent::Status::Missing) return {};
    if (file.status == FileContent::Status::Refused) {
        // The start checks for this, so the file was made unreadable while the game ran. It is no damage.
        logError("Cannot read {}: {}", fileName, file.reason);
        return {};
    }
    try {
        if (!file.read()) throw std::runtime_error(file.reason);
        return fromText(file.bytes);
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
