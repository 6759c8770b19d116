/*
 * Checks the catalogue of block shapes and the sets of shapes offered at each difficulty. The
 * tests compare shape ids: idsOf turns one set into ids, and the lists that are not read through
 * it are compared directly. The sets belong to a DifficultyConfigs instance that lasts as long as
 * the engine, so a test that edits a list sees the change in its later calls. The last test relies
 * on this, then restarts the engine to get the configured list back.
 */
#include <map>
#include <set>

#include "board/shapes/DifficultyConfigs.h"
#include "engine/core/Log.h"
#include "support/EngineTest.h"

namespace pellora {
namespace {

using ShapeSetsTest = EngineTest;

std::vector<int> idsOf(GameDifficulty type) {
    const DifficultyData data = DifficultyConfigs::instance().GetDifficultyData(type);
    std::vector<int> ids;
    for (const BlockBaseData& shape : data.currentShapesList) ids.push_back(shape.id);
    return ids;
}

TEST_F(ShapeSetsTest, TheCatalogueHasOneShapeForEachIdAndFamiliesShareTheirSize) {
    std::map<int, long> cellsOfFamily;
    for (int id = 1; id <= 56; ++id) {
        const BlockDef* block = BlocksListData::GetBlockByID(id);
        ASSERT_NE(block, nullptr) << id;
        // Comparing only with lower ids meets each pair once: id 3 is checked against 1 and 2.
        for (int other = 1; other < id; ++other)
            EXPECT_NE(BlocksListData::GetBlockByID(other)->shape, block->shape) << id;
        // Family 0 ties its shapes to no common size, so they are left out of the count.
        if (block->blockFamilyType == 0) continue;
        const long cells = std::ranges::count(block->shape, 1);
        // emplace keeps an existing entry, so `first->second` is the cell count of the family's
        // first shape, and later ones must match it.
        EXPECT_EQ(cellsOfFamily.emplace(block->blockFamilyType, cells).first->second, cells) << id;
    }
    EXPECT_EQ(BlocksListData::GetBlockByID(0), nullptr);
    EXPECT_EQ(BlocksListData::GetBlockByID(57), nullptr);
    EXPECT_EQ(nameOf(BlockShape::HyphenT_270), "HyphenT_270");
    EXPECT_EQ(BlocksListData::GetBlockByID(static_cast<int>(BlockShape::J_90))->shape,
              (IntMatrix{{1, 0, 0}, {1, 1, 1}}));
}

TEST_F(ShapeSetsTest, EachSetListsItsShapes) {
    EXPECT_EQ(idsOf(GameDifficulty::Pellora), (std::vector{3, 10, 26, 28, 32, 33, 38, 37}));
    EXPECT_EQ(idsOf(GameDifficulty::Easy).size(), 33u);
    EXPECT_EQ(idsOf(GameDifficulty::Medium).size(), 32u);
    const std::vector<int> hard = idsOf(GameDifficulty::Hard);
    // The set drops repeats, so this counts distinct shapes, while the two sizes above count
    // entries.
    EXPECT_EQ(std::set(hard.begin(), hard.end()).size(), 36u);

    // An entry with nothing but its type gives an empty list.
    DifficultyConfigs::instance().difficultyData.emplace_back().type = GameDifficulty::Extream;
    EXPECT_TRUE(idsOf(GameDifficulty::Extream).empty());
}

TEST_F(ShapeSetsTest, TheUnusedDifficultSetAndTheSizeCheckFollowTheirLists) {
    std::vector<int> difficult;
    for (const BlockDef* block : DifficultyConfigs::GetDifficultShapesList())
        difficult.push_back(block->shapeID);
    EXPECT_EQ(difficult, (std::vector{3, 8, 9, 10, 11, 15, 16, 17, 18, 19, 22, 23, 37, 40}));

    std::vector<std::string> lines;
    // The listener collects each line logged while it lives, so the comparison below also fails on
    // an extra line.
    const LogListener listener([&](LogLevel, std::string_view text) { lines.emplace_back(text); });
    DifficultyConfigs& sets = DifficultyConfigs::instance();
    sets.FindBiggestRowAndCol();
    // The first shape to reach a size keeps it: 1 x 3, 3 x 1, 5 x 1, 1 x 5, 3 x 3 and 1 x 5 again.
    sets.pelloraBlockShape = {BlockShape::Straigt3x1, BlockShape::Straigt1x3, BlockShape::Straigt5x1,
                              BlockShape::Straigt1x5, BlockShape::Square3x3,  BlockShape::Straigt1x5};
    sets.FindBiggestRowAndCol();
    EXPECT_EQ(lines, (std::vector<std::string>{"FindBiggestRowAndCol:Row:2:Col4:RowShape:3:ColShape:10",
                                               "FindBiggestRowAndCol:Row:5:Col5:RowShape:14:ColShape:13"}));
}

TEST_F(ShapeSetsTest, ADevelopersSelectionIsDealtUntilTheAppEnds) {
    DifficultyConfigs& sets = DifficultyConfigs::instance();
    sets.pelloraBlockShape = allBlockShapes();
    for (const BlockShape excluded : sets.quillonExceptList) std::erase(sets.pelloraBlockShape, excluded);
    EXPECT_EQ(idsOf(GameDifficulty::Pellora),
              (std::vector{1, 3, 4, 5, 6, 7, 8, 10, 12, 26, 28, 30, 31, 32, 33, 38, 39}));

    // idsOf fetches the instance anew, so `sets` is not used after the restart.
    restartEngine();
    EXPECT_EQ(idsOf(GameDifficulty::Pellora).size(), 8u);
}

}  // namespace
}  // namespace pellora
