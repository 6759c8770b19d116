// Counts of the items that a player owns, as the profile stores them.
#pragma once

#include <string_view>
#include <vector>

#include "foundation/json/Fields.h"

namespace pellora {

enum class Category { PowerUps, Gems, Trophies };

struct InventoryItem {
    /// Its number within its category; a `PowerUpType` among the power-ups.
    int item = 0;
    int quantity = 0;

    static constexpr std::string_view entryKey = "item";

    RECORD_FIELDS(item, quantity)
};

struct CategoryData {
    Category category = Category::PowerUps;
    std::vector<InventoryItem> inventoryItems;

    /// Null when there is no such item.
    InventoryItem* find(int item);
    /// Appends the item if it is new.
    void add(int item, int quantity);

    static constexpr std::string_view entryKey = "category";

    RECORD_FIELDS(category, inventoryItems)
};

struct Inventory {
    std::vector<CategoryData> categoryDatas;

    /// Null when there is no such category.
    CategoryData* GetCategoryData(Category category);
    /// -1 when there is no such category.
    int GetCategoryIndex(Category category) const;
    /// Appends the category if it is new.
    CategoryData& ensureCategory(Category category);
    /// Adds all that `other` holds.
    void Add(const Inventory& other);

    RECORD_FIELDS(categoryDatas)
};

}  // namespace pellora
