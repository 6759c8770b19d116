/*
 * Looks up and merges item counts, held as a list of categories that each hold a list of items.
 * Lookups are linear and return the first match, and the adding methods search before they append,
 * so they create no duplicates.
 */
#include "services/inventory/Inventory.h"

#include <algorithm>

#include "foundation/util/Saturating.h"

namespace pellora {

// The pointer leads into the vector, so it must not be kept across an append, which may move the
// items.
InventoryItem* CategoryData::find(int item) {
    const auto found = std::ranges::find(inventoryItems, item, &InventoryItem::item);
    return found == inventoryItems.end() ? nullptr : &*found;
}

void CategoryData::add(int item, int quantity) {
    if (InventoryItem* held = find(item)) {
        // The sum stops at the limit of int instead of overflowing.
        held->quantity = saturatingAdd(held->quantity, quantity);
    } else {
        inventoryItems.push_back({item, quantity});
    }
}

CategoryData* Inventory::GetCategoryData(Category category) {
    const int index = GetCategoryIndex(category);
    return index < 0 ? nullptr : &categoryDatas[static_cast<std::size_t>(index)];
}

int Inventory::GetCategoryIndex(Category category) const {
    const auto found = std::ranges::find(categoryDatas, category, &CategoryData::category);
    return found == categoryDatas.end() ? -1 : static_cast<int>(found - categoryDatas.begin());
}

// The reference holds only until the next category is appended.
CategoryData& Inventory::ensureCategory(Category category) {
    if (CategoryData* held = GetCategoryData(category)) return *held;
    categoryDatas.push_back({category, {}});
    return categoryDatas.back();
}

void Inventory::Add(const Inventory& other) {
    for (const CategoryData& theirs : other.categoryDatas) {
        // Merging 2 of an item into 3 gives 5; `other` itself is left unchanged.
        CategoryData& ours = ensureCategory(theirs.category);
        for (const InventoryItem& entry : theirs.inventoryItems) ours.add(entry.item, entry.quantity);
    }
}

}  // namespace pellora
