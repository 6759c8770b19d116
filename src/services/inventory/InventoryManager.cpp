/*
 * Holds the item counts in memory and mirrors them as JSON text in the current profile. Additions
 * and subtractions alter the in-memory inventory and then pass through publishChange, which
 * rewrites the profile's text and raises the update event. Lookups read memory alone.
 */
#include "services/inventory/InventoryManager.h"

#include "foundation/json/Json.h"
#include "foundation/json/StoredJson.h"
#include "foundation/state/Globals.h"
#include "foundation/store/DatabaseManager.h"
#include "foundation/util/Saturating.h"
#include "platform/storage/Preferences.h"

namespace pellora {

using platform::prefs;

namespace {
/// Where earlier versions kept the inventory.
constexpr const char* oldInventoryKey = "Inventory";

const char* nameOf(Category category) {
    switch (category) {
        case Category::PowerUps: return "PowerUps";
        case Category::Gems: return "Gems";
        case Category::Trophies: return "Trophies";
    }
    return "";
}
}  // namespace

InventoryManager::InventoryManager() {
    auto& profile = globals().userProfile;
    if (!profile) profile = DatabaseManager::GetUserProfile();
    // With no profile the inventory stays empty and the old key is left in place.
    if (!profile) return;

    // The old text replaces the profile's own. Deleting the key keeps a later start from putting
    // that old text over newer items.
    if (prefs().hasKey(oldInventoryKey)) {
        profile->inventory = prefs().getString(oldInventoryKey);
        prefs().deleteKey(oldInventoryKey);
        prefs().flush();
    }
    Deserialize(profile->inventory);
}

void InventoryManager::AddItem(Category category, int itemIndex, int quantity) {
    inventory.ensureCategory(category).add(itemIndex, quantity);
    logInfo("Added {} {}(s) to {}.", quantity, itemIndex, nameOf(category));
    publishChange();
}

void InventoryManager::SubtractItem(Category category, int itemIndex, int quantity) {
    CategoryData* items = inventory.GetCategoryData(category);
    if (!items) {
        logWarning("Category {} does not exist in the inventory.", nameOf(category));
        return;
    }
    InventoryItem* held = items->find(itemIndex);
    if (!held) {
        logWarning("Item {} does not exist in {}.", itemIndex, nameOf(category));
        return;
    }
    // Negating in 64 bits matters for the lowest int, which has no positive counterpart in 32
    // bits. Holding 3 and subtracting 5 gives -2, which becomes 0; the entry stays in the category
    // with that 0.
    held->quantity = std::max(0, saturatingAdd(held->quantity, -std::int64_t{quantity}));
    logInfo("Subtracted {} {}(s) from {}.", quantity, itemIndex, nameOf(category));
    publishChange();
}

int InventoryManager::GetItemQuantity(Category category, int itemIndex) {
    CategoryData* items = inventory.GetCategoryData(category);
    const InventoryItem* held = items ? items->find(itemIndex) : nullptr;
    return held ? held->quantity : 0;
}

std::string InventoryManager::Serialize() const {
    return toJson(inventory);
}

void InventoryManager::Deserialize(std::string_view json) {
    // Replaces the whole inventory rather than merging, and raises no event.
    inventory = readStored<Inventory>(json, "The inventory", JsonMatch::Exact).value_or(Inventory());
}

void InventoryManager::publishChange() {
    // The text is renewed before the event, so a listener that reads the profile finds the new
    // counts. Without a profile the event is still raised.
    if (const auto& profile = globals().userProfile) profile->inventory = Serialize();
    OnInventoryUpdated.raise();
}

}  // namespace pellora
