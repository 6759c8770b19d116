// One damaged field of a stored record costs that field, or the one entry whose key it is, and no more.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "board/difficulty/GameDifficultyManager.h"
#include "board/progress/GameStatsManager.h"
#include "foundation/json/Json.h"
#include "foundation/prefs/PlayerPrefManager.h"
#include "services/engagement/LeaderboardCache.h"
#include "services/inventory/InventoryManager.h"
#include "support/FoundationTest.h"

namespace pellora {
namespace {

using platform::prefs;

struct BadValue {
    const char* json;
    /// A float holds 2^63, and any scalar passes for a text where the kinds may differ.
    bool failsAFloat;
    bool failsAText;
};

constexpr BadValue badValues[] = {
    {R"("lots")", true, false}, {"1e308", true, false}, {"9223372036854775808", false, false},
    {R"("NaN")", true, false},  {"[1]", true, true},    {R"({"a":1})", true, true},
};

class StoredRecordsTest : public FoundationTest {};

TEST_F(StoredRecordsTest, AFieldThatCannotBeReadCostsOnlyThatFieldOrItsEntry) {
    for (const BadValue& bad : badValues) {
        SCOPED_TRACE(bad.json);
        const char* const asFloat = bad.failsAFloat ? bad.json : "200";
        const char* const asText = bad.failsAText ? bad.json : R"("b")";

        prefs().setString("GameStatsManager.TimeStats",
                          fmt::format(R"({{"stats":[{{"type":0,"totalTime":{},"isRunning":false}},)"
                                      R"({{"type":1,"totalTime":4.5,"isRunning":true}},)"
                                      R"({{"type":{},"totalTime":9,"isRunning":false}}]}})",
                                      asFloat, bad.json));
        PlayerPrefManager::Set(
            PlayerPrefKeys::DifficultySettings,
            fmt::format(R"([{{"difficultyType":0,"thresholds":[100,{},300,400],"secondaryThresholds":[]}},)"
                        R"({{"difficultyType":1,"thresholds":[1,2,3,4],"secondaryThresholds":[]}},)"
                        R"({{"difficultyType":{},"thresholds":[5,6,7,8],"secondaryThresholds":[]}},null])",
                        asFloat, bad.json));
        prefs().setString("LB_10",
                          fmt::format(R"({{"leaderboard":[{{"userId":"a","firstName":"Ann","score":{}}},)"
                                      R"({{"userId":{},"firstName":"Bob","score":5}},)"
                                      R"({{"userId":"c","firstName":"Cy","score":7}},3]}})",
                                      bad.json, asText));
        restart();

        // Play-time statistics: a counter whose type is damaged is dropped, not counted as another type.
        GameStatsManager::Instance();
        runFrames(1);
        engine().setPaused(true);
        EXPECT_EQ(prefs().getString("GameStatsManager.TimeStats"),
                  fmt::format(R"({{"stats":[{{"type":0,"totalTime":{},"isRunning":false}},)"
                              R"({{"type":1,"totalTime":4.5,"isRunning":false}}]}})",
                              bad.failsAFloat ? "0.0" : "200.0"));
        engine().setPaused(false);

        // Difficulty: a damaged list of thresholds keeps the built-in one for its type.
        GameDifficultyManager& difficulty = GameDifficultyManager::Instance();
        difficulty.currentDifficultySettings();
        const std::vector<float> timeBased =
            bad.failsAFloat ? std::vector<float>{180, 360, 540, 720} : std::vector<float>{100, 200, 300, 400};
        EXPECT_EQ(toJson(difficulty.difficultySettingsList),
                  toJson(std::vector<DifficultySettings>{{DifficultyType::TimeBased, timeBased, {}},
                                                         {DifficultyType::ScoreBased, {1, 2, 3, 4}, {}}}));

        // Inventory: a damaged item or category number drops that item or category.
        InventoryManager::Instance().Deserialize(
            fmt::format(R"({{"categoryDatas":[{{"category":0,"inventoryItems":[{{"item":0,"quantity":{0}}},)"
                        R"({{"item":1,"quantity":3}},{{"item":{0},"quantity":7}}]}},)"
                        R"({{"category":{0},"inventoryItems":[{{"item":0,"quantity":9}}]}},)"
                        R"({{"category":1,"inventoryItems":[{{"item":2,"quantity":4}}]}}]}})",
                        bad.json));
        EXPECT_EQ(InventoryManager::Instance().Serialize(),
                  R"({"categoryDatas":[{"category":0,"inventoryItems":[{"item":0,"quantity":0},)"
                  R"({"item":1,"quantity":3}]},{"category":1,"inventoryItems":[{"item":2,"quantity":4}]}]})");

        // Cached leaderboard: a row whose player cannot be named is dropped; so is one that is no row.
        const auto rows = LeaderboardCache().getSavedLB("LB_10");
        ASSERT_TRUE(rows);
        std::string shown;
        for (const LeaderBoard& row : *rows)
            shown += fmt::format("{}:{}:{} ", row.userId.str(), row.firstName.str(), row.score);
        EXPECT_EQ(shown, bad.failsAText ? "a:Ann:0 c:Cy:7 " : "a:Ann:0 b:Bob:5 c:Cy:7 ");
    }
}

}  // namespace
}  // namespace pellora
