// Starting, dealing, resuming and leaving a game.
#include <set>

#include <gmock/gmock.h>

#include "board/progress/MilestoneManager.h"
#include "board/shapes/DifficultyConfigs.h"
#include "engine/scene/Camera.h"
#include "engine/time/Animator.h"
#include "session/save/GameDataManager.h"
#include "support/SessionTest.h"
#include "support/Ui.h"

namespace pellora {
namespace {

using testing::ElementsAre;

// Calls Init() in the tests rather than in the constructor, since several of them prepare the
// screen, preferences or milestones first.
class GameFlowTest : public SessionTest {
protected:
    static std::vector<int> trayShapes() { return {piece(0).shapeId, piece(1).shapeId, piece(2).shapeId}; }
    static MilestoneManager& milestones() { return MilestoneManager::Instance(); }
    // Reads the saved game, not the live one; the two differ after a reset that does not save.
    static GameDataModel storedGame() { return GameDataManager::Instance().GetGameData(); }
};

// Both pills must lie between the screen corner and the board: the left edge of the gems between
// 150 and the board's left side, and the right edge of the pause button between the board's right
// side and 1536 - 150 = 1386.
TEST_F(GameFlowTest, OnAWideScreenTheTopPillsFlankTheBoardRatherThanTheCorners) {
    restart({.screenSize = {1536, 2048}});
    game().Init();
    runSeconds(1);
    const float boardLeft = camera().worldToScreen(board().GetTilePosition(0, 0)).x;
    const float boardRight = camera().worldToScreen(board().GetTilePosition(0, 79)).x;
    const Rect gems = scenes().find("shop")->worldBounds();
    const Rect pause = scenes().find("pause")->worldBounds();
    EXPECT_GT(gems.min.x, 150);
    EXPECT_LT(gems.min.x, boardLeft);
    EXPECT_LT(pause.max.x, 1536 - 150);
    EXPECT_GT(pause.max.x, boardRight);
}

// Only the height changes, from 1920 to 2400, which is a factor of 1.25. The pause button must
// grow by just that, while the board need only become more than a tenth wider.
TEST_F(GameFlowTest, TheHudGrowsWithTheBoardOnATallerPhone) {
    float boardWidth[2] = {};
    float pauseHeight[2] = {};
    for (const int index : {0, 1}) {
        restart({.screenSize = {1080, index == 0 ? 1920 : 2400}});
        game().Init();
        runSeconds(1);
        boardWidth[index] = (camera().worldToScreen(board().GetTilePosition(0, 79)) -
                             camera().worldToScreen(board().GetTilePosition(0, 0)))
                                .x;
        pauseHeight[index] = scenes().find("pause")->worldBounds().size().y;
    }
    EXPECT_GT(boardWidth[1], boardWidth[0] * 1.1f);
    EXPECT_NEAR(pauseHeight[1] / pauseHeight[0], 1.25f, 0.01f);
}

// Slots are used in the order 0, 2, 1, so a refill tied to one slot or to the second use would
// show. The third use deals the new tray within the call itself. Shapes are drawn at random, hence
// the 30 rounds.
TEST_F(GameFlowTest, ATrayIsRefilledOnlyWhenAllThreeAreUsedAndNeverRepeatsAShape) {
    game().Init();
    for (int deal = 0; deal < 30; ++deal) {
        const std::vector<int> shapes = trayShapes();
        EXPECT_EQ(std::set(shapes.begin(), shapes.end()).size(), 3U);
        ui().SetPieceUsed(piece(0));
        ui().SetPieceUsed(piece(2));
        ASSERT_FALSE(piece(0).isAlive);
        ui().SetPieceUsed(piece(1));
        ASSERT_TRUE(piece(0).isAlive && piece(1).isAlive && piece(2).isAlive);
        // A new piece must sit at its slot's origin, with no offset left over from the one before
        // it.
        EXPECT_EQ(piece(0).node().localPosition(), Vec2(0, 0));
    }
}

TEST_F(GameFlowTest, WithNoShapeLeftThePieceStaysAsItWas) {
    game().Init();
    const std::vector<int> shapes = trayShapes();
    // The only shape on offer is the one already lying in slot 1. As a tray does not repeat
    // shapes, slot 0 has no candidate and SetPiece() must leave it alone.
    DifficultyConfigs::instance().pelloraBlockShape = {static_cast<BlockShape>(shapes[1])};
    game().SetPiece(piece(0), {SandColor::Red});
    EXPECT_EQ(trayShapes(), shapes);
    EXPECT_THROW(game().SetSepcificPiece(0, -1, {SandColor::Red}, true), std::exception);
}

// The static function needs no session, so this uses plain TEST. With factor 2, source cell (1, 1)
// becomes rows 2 to 3 and columns 2 to 3.
TEST(ExpandMatrix, TurnsEachCellIntoASquare) {
    EXPECT_EQ(SandGameManager::ExpandMatrix({{1, 0}, {0, 1}}, 2),
              (IntMatrix{{1, 1, 0, 0}, {1, 1, 0, 0}, {0, 0, 1, 1}, {0, 0, 1, 1}}));
}

TEST_F(GameFlowTest, ANewGameIsSavedAndComesBackAtTheNextStart) {
    game().Init();
    const std::vector<int> shapes = trayShapes();

    // The other seed would deal other shapes, so equal shapes must come from the save. The date is
    // carried over to keep the clock from jumping between the two starts.
    restart({.seed = 2, .virtualDate = clocks().now()});
    game().Init();
    EXPECT_EQ(trayShapes(), shapes);
    EXPECT_THAT(eventNames("attribution"), ElementsAre("New_Start", "Saved_Start"));
}

// Both ladders are moved to 60,000 by hand before each Init(). With a score they stay: last
// milestone 50,000, colour step 5 and one revive. With zero they fall back to 0, 4 and 0.
TEST_F(GameFlowTest, ANewGameDropsTheOldLaddersOnlyWhenTheScoreIsZero) {
    for (const int score : {60'000, 0}) {
        // Without a stored game Init() has to start a new one; a save left by the first pass would
        // be resumed in the second.
        GameDataManager::Instance().Reset();
        milestones().ChangeColorUnlockMilestone(60'000);
        milestones().ChangeUnlockMilestone(60'000);
        Globals::currentReviveCounts.set(1);
        profile().setScore(score);

        game().Init();
        EXPECT_EQ(milestones().GetPreviousMilestone(), score > 0 ? 50'000 : 0);
        EXPECT_EQ(milestones().GetColorUnlockMilestone(), score > 0 ? 5 : 4);
        EXPECT_EQ(Globals::currentReviveCounts.get(), score > 0 ? 1 : 0);
    }
}

// The 30,000 points pass the milestone at 25,000, and that writes the save. Reset(false) then
// zeroes the live score and the ladder but leaves the best score and the stored 30,000 untouched.
TEST_F(GameFlowTest, ARestartClearsTheGameWithoutSavingIt) {
    game().Init();
    fill(0, 0, 5, 5, SandColor::Blue);
    game().UpdateScore(30'000, 0, {}, {}, false);

    game().Reset(false);
    EXPECT_EQ(profile().score(), 0);
    EXPECT_EQ(profile().maxScore, 30'000);
    EXPECT_EQ(milestones().GetTargetMilestone(), 25'000);
    EXPECT_EQ(board().GetLowestEmptyRow(), 0);
    EXPECT_EQ(storedGame().score, 30'000);
}

TEST_F(GameFlowTest, LeavingWaitsForARunningClear) {
    game().Init();
    // Four full rows of one colour join both walls, so organizing the pixels starts a clear. The
    // test then waits until falling is paused, to ask for the exit in the middle of it.
    fill(0, 0, 4, Board2d::BoardCols(), SandColor::Blue);
    board().OrganizePixels();
    ASSERT_TRUE(runUntil([] { return board().fallingIsPaused; }));

    game().MoveForTutorial();
    runFrames(2);
    EXPECT_TRUE(game().goingForTransition);
    EXPECT_FALSE(game().isInputEnabled);

    ASSERT_TRUE(runUntil([] { return !game().goingForTransition; }));
    // The save must be written after the clear: it holds the points earned, and every tile has the
    // index stored for an emptied cell. Saving at the request would have kept the blue rows.
    EXPECT_GT(storedGame().score, 0);
    for (const TileData& stored : storedGame().tiles) ASSERT_EQ(stored.BaseColorIndex, 999);
}

// The exit is requested before Init(), so it has to wait, and the buttons must do nothing in the
// meantime. With 500 gems, a lack of money cannot be what keeps the menus shut.
TEST_F(GameFlowTest, LeavingWaitsForTheGameToBeLoadedAndNothingOpensMeanwhile) {
    globals().userProfile->currency = 500;
    game().MoveForTutorial();
    for (const char* button : {"#pause", "#wand", "#bomb"}) tap(button);
    EXPECT_EQ(screens().stackCount(), 0);
    EXPECT_FALSE(ui().bombMenu->node().activeSelf());
    EXPECT_FALSE(showsText("HOW TO PLAY"));

    game().Init();
    EXPECT_TRUE(runUntil([] { return showsText("HOW TO PLAY"); }));
}

// Declining to continue sets a game over in motion. The reset comes ten frames later, and the two
// seconds after it give a leftover game over time to appear.
TEST_F(GameFlowTest, ANewGameDoesNotGetTheGameOverOfTheLast) {
    game().Init();
    Board2d::HandleContinueScreenPop(false);
    runFrames(10);
    game().Reset(false);
    runSeconds(2);
    EXPECT_FALSE(screens().isScreenTypeInStack(ScreenType::GameOverScreen));
}

// The panel is enabled five frames into its hiding. The following second lets that hiding run out,
// so one that was not called off would switch the panel off again.
TEST_F(GameFlowTest, APanelShownWhileItIsStillHidingStaysVisible) {
    SceneParent& panel = *SceneLoadingManager::instance->currentParent;
    panel.DisableParent({}, true);
    runFrames(5);
    panel.EnableParent();
    runSeconds(1);
    EXPECT_TRUE(isVisible("#pause"));
}

// While the hint shows, the bomb button is hidden and nothing is saved. The first full row ends
// the tutorial and starts the regular game; the second clear is there to show that
// Tutorial_Complete is logged only once.
TEST_F(GameFlowTest, TheFirstLineHintStaysUntilTheFirstClear) {
    PlayerPrefManager::Set(PlayerPrefKeys::TutorialShown, 0);
    game().Init();
    runFrames(1);
    EXPECT_TRUE(showsText("Join both walls"));
    EXPECT_FALSE(isVisible("#bomb"));
    EXPECT_FALSE(GameDataManager::Instance().HaveGameData());

    for (int clear = 0; clear < 2; ++clear) {
        fill(0, 0, 1, Board2d::BoardCols(), SandColor::Red);
        board().OrganizePixels();
        runSeconds(3);
    }
    EXPECT_FALSE(showsText("Join both walls"));
    EXPECT_TRUE(isVisible("#bomb"));
    EXPECT_THAT(eventNames("attribution"), ElementsAre("Tutorial_Complete", "New_Start"));
}

}  // namespace
}  // namespace pellora
