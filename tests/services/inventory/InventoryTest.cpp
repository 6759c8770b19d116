/*
 * Checks that the inventory singleton mirrors each change into the profile as JSON, takes over the
 * older preference when first used, and merges two inventories by category and item.
 */
#include "foundation/json/Json.h"
#include "services/inventory/InventoryManager.h"
#include "support/FoundationTest.h"

namespace pellora {
namespace {

using InventoryTest = FoundationTest;

constexpr const char* fiveHammers =
    R"({"categoryDatas":[{"category":0,"inventoryItems":[{"item":0,"quantity":5}]}]})";

TEST_F(InventoryTest, ChangesReachTheProfileAndNeverGoBelowZero) {
    InventoryManager& items = InventoryManager::Instance();
    int changes = 0;
    items.OnInventoryUpdated.add(appOwner(), [&] { ++changes; });

    items.AddPowerup(0, 2);
    items.AddPowerup(0, 3);
    // Nothing is held of either item, so the two subtractions change nothing and raise no update;
    // only the two additions count.
    items.SubtractPowerup(1, 1);
    items.SubtractGem(0, 1);
    EXPECT_EQ(profile().inventory, fiveHammers);
    EXPECT_EQ(changes, 2);
    EXPECT_FALSE(items.HaveGem(0));

    // Taking 7 from 5 stops at 0.
    items.SubtractPowerup(0, 7);
    EXPECT_EQ(items.GetPowerupQuantity(0), 0);
    EXPECT_EQ(profile().inventory, items.Serialize());
}

TEST_F(InventoryTest, TheOldPreferenceMovesIntoTheProfile) {
    platform::prefs().setString("Inventory", fiveHammers);
    EXPECT_EQ(InventoryManager::Instance().GetPowerupQuantity(0), 5);
    EXPECT_EQ(profile().inventory, fiveHammers);
    EXPECT_FALSE(platform::prefs().hasKey("Inventory"));

    // Broken text leaves an empty inventory instead of the five hammers held before.
    InventoryManager::Instance().Deserialize("{broken");
    EXPECT_FALSE(InventoryManager::Instance().HavePowerup(0));
}

TEST(Inventory, MergingAddsCountsAndAppendsWhatIsNew) {
    Inventory mine{{{Category::Gems, {{1, 2}}}}};
    // Item 1 is in both, so 2 and 3 make 5; item 4 and the Trophies category are appended behind
    // what was there.
    mine.Add({{{Category::Trophies, {{0, 1}}}, {Category::Gems, {{4, 1}, {1, 3}}}}});
    const Inventory expected{{{Category::Gems, {{1, 5}, {4, 1}}}, {Category::Trophies, {{0, 1}}}}};
    EXPECT_EQ(toJson(mine), toJson(expected));
}

}  // namespace
}  // namespace pellora
