// The player's items. Each change is written into the current profile, which the caller then saves.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/AppLocal.h"
#include "engine/core/Event.h"
#include "services/inventory/Inventory.h"

namespace pellora {

class InventoryManager {
public:
    /// The profile's inventory is read once, at the first use.
    static InventoryManager& Instance() { return appLocal<InventoryManager>(); }
    InventoryManager();

    void AddItem(Category category, int itemIndex, int quantity);
    void AddPowerup(int type, int quantity) { AddItem(Category::PowerUps, type, quantity); }
    void AddGem(int type, int quantity) { AddItem(Category::Gems, type, quantity); }
    void AddTrophy(int type, int quantity) { AddItem(Category::Trophies, type, quantity); }

    /// Stops at 0.
    void SubtractItem(Category category, int itemIndex, int quantity);
    void SubtractPowerup(int type, int quantity) { SubtractItem(Category::PowerUps, type, quantity); }
    void SubtractGem(int type, int quantity) { SubtractItem(Category::Gems, type, quantity); }
    void SubtractTrophy(int type, int quantity) { SubtractItem(Category::Trophies, type, quantity); }

    int GetItemQuantity(Category category, int itemIndex);
    int GetPowerupQuantity(int type) { return GetItemQuantity(Category::PowerUps, type); }
    int GetGemQuantity(int type) { return GetItemQuantity(Category::Gems, type); }
    int GetTrophyQuantity(int type) { return GetItemQuantity(Category::Trophies, type); }

    bool HavePowerup(int type) { return GetPowerupQuantity(type) > 0; }
    bool HaveGem(int type) { return GetGemQuantity(type) > 0; }
    bool HaveTrophy(int type) { return GetTrophyQuantity(type) > 0; }

    std::string Serialize() const;
    /// Text that holds no inventory gives an empty one.
    void Deserialize(std::string_view json);
    void deInit() { inventory = {}; }

    /// After every addition and subtraction.
    Event<> OnInventoryUpdated;

private:
    void publishChange();

    Inventory inventory;
};

}  // namespace pellora
