/*
 * Exercises the classic mode's piece dealer, its score-driven difficulty levels and its board
 * cutter. Each test adds one component to a new scene and lets a frame pass before calling it.
 * Weights and limits then reach the component by direct calls, a saved features record or stored
 * preferences, and the results are read from draws, log lines or shared configuration.
 */
#include "board/classic/DifficultyManager.h"
#include "board/classic/SubmatrixFinder.h"
#include "board/classic/ZQComplexityManager.h"
#include "board/shapes/DifficultyConfigs.h"
#include "engine/core/Log.h"
#include "foundation/records/FeaturesTypes.h"
#include "support/FoundationTest.h"

namespace pellora {
namespace {

class ClassicDealingTest : public FoundationTest {
protected:
    // The frame lets the component start up before the test uses it. The scene holds the
    // component, so callers get a reference and must not delete it.
    template <class T>
    static T& started() {
        T& component = scenes().create("classic").add<T>();
        runFrames(1);
        return component;
    }
};

TEST_F(ClassicDealingTest, EachDrawHalvesItsWeightAndEachTrayStartsAfresh) {
    auto& dealer = started<ZQComplexityManager>();
    EXPECT_EQ(dealer.chooseWeightedRandomId(), 0) << "no weights yet";

    dealer.SetProbabList(3);
    // A weight of 20 goes 20, 10, 5, 2, 1, 0, so the loop ends after five draws of each id.
    std::array<int, 3> draws{};
    while (dealer.totalWeight > 0) ++draws.at(dealer.chooseWeightedRandomId());
    EXPECT_EQ(draws, (std::array{5, 5, 5}));

    dealer.SetProbabList(1);
    // One id of weight 20 drawn three times leaves 20, 10, 5, 2. The second tray ends at 2 again
    // only because the weights are restored first.
    for (int tray = 0; tray < 2; ++tray) {
        dealer.getNewPiecesIds(draws);
        EXPECT_EQ(dealer.totalWeight, 2);
    }
}

TEST_F(ClassicDealingTest, TheDrawCheckCountsTwoIdsUntilTheWeightsRunOut) {
    auto& dealer = started<ZQComplexityManager>();
    std::vector<std::string> lines;
    const LogListener listener([&](LogLevel, std::string_view text) { lines.emplace_back(text); });
    // Each id is drawn five times before its weight of 20 is halved to nothing.
    dealer.SetProbabList(20);
    dealer.testRandomNubmers();
    dealer.SetProbabList(12);
    dealer.testRandomNubmers();
    EXPECT_EQ(lines, (std::vector<std::string>{"18 Count = 5, 10 count = 5, Ratio = 1",
                                               "18 Count = 0, 10 count = 5, Ratio = 0"}));
}

TEST_F(ClassicDealingTest, TheFeaturesConfigSetsTheWeightsUnlessItIsFaulty) {
    auto& dealer = started<ZQComplexityManager>();
    // The valid text must come first: it gives id 2 all the weight, and a refused text shows by
    // leaving that in force. Accepting the 5 of "5,x" would deal id 0, and the fourth entry's sum
    // exceeds an int.
    for (const char* weights : {"0,0,80", "5,x", "5,-1", "2147483647,1", ""}) {
        FeaturesConfig record;
        record.type = FeaturesTypes::PiecesProbabs;
        record.tag2 = weights;
        DatabaseManager::SaveFeaturesConfig({record});
        dealer.updatePiecesProbabsFromFeaturesConfig();
        std::array<int, 3> tray{};
        dealer.getNewPiecesIds(tray);
        EXPECT_EQ(tray, (std::array{2, 2, 2})) << weights;
    }
}

TEST_F(ClassicDealingTest, StoredLimitsSetTheLevelsAndTheirWindows) {
    platform::prefs().setInt("HardLevelScore", 300);
    started<DifficultyManager>();
    for (const auto& [score, level] : {std::pair{119, 0}, {120, 1}, {299, 1}, {300, 2}}) {
        profile().setScore(score);
        EXPECT_EQ(DifficultyManager::GetCurrentDifficultyLevel(), level) << score;
    }

    // Held by reference, so the window written by the later Init calls shows through it.
    const NewDifficultyData& medium =
        *DifficultyConfigs::instance().GetDifficultyDataTimeBase(GameDifficulty::Medium);
    globals().gameSettings.gamePlayMode = GamePlayMode::ADVENTURE;
    DifficultyManager::Init();
    EXPECT_EQ(medium.endSec, 0);
    globals().gameSettings.gamePlayMode = GamePlayMode::NORMAL;
    DifficultyManager::Init();
    EXPECT_EQ(std::pair(medium.startSec, medium.endSec), std::pair(120, 300));
    EXPECT_EQ(medium.currentShapesList.size(), 13u);
}

TEST_F(ClassicDealingTest, TheSampleBoardIsCutIntoRectangles) {
    const auto& found = started<SubmatrixFinder>().submatrices;
    ASSERT_EQ(found.size(), 13u);
    EXPECT_EQ(found.front().name, "Submatrix_3_3_3x3");
    EXPECT_EQ(found.back().name, "Submatrix_6_5_1x1");
}

}  // namespace
}  // namespace pellora
