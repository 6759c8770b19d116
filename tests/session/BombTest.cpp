/*
 * Tests the bomb from the set of cells it clears to its flight, score and effect on input, and
 * also the free bombs of a high combo. The blast comes some time after the call that launches it,
 * so tests run seconds before looking at the board and may interrupt the flight in between.
 */
#include "session/bomb/Blast.h"
#include "session/save/GameDataManager.h"
#include "support/SessionTest.h"

namespace pellora {
namespace {

class Bomb : public SessionTest {
protected:
    Bomb() { game().Init(); }

    static int bombsReported() {
        const auto& events = services().attributionEvents;
        return static_cast<int>(std::ranges::count(events, "BombBought", &FakeServices::SentEvent::name));
    }
};

TEST_F(Bomb, ReachesAsFarAtAWallAsInTheMiddle) {
    for (const int col : {0, 40, 79}) {
        // The blast empties the cells, so the board is filled again for each column.
        fill(0, 0, 97, 80, SandColor::Red);
        const size_t grains = blastTiles(board().cells, 40, col, 28).size();
        // The full disc has 2453 cells, 57 of them in its middle column. At a wall that column and
        // one side remain: 1198 + 57 = 1255.
        EXPECT_EQ(grains, col == 40 ? 2453U : 1255U);
        EXPECT_FALSE(isOccupied(tile(68, col)));
        EXPECT_TRUE(isOccupied(tile(69, col)));
    }
}

TEST_F(Bomb, ScoresItsGrainsAndThenLetsTheSandFall) {
    fill(0, 0, 60, 40, SandColor::Red);
    fill(0, 40, 60, 40, SandColor::Green);
    game().OnBombPUActivated();
    // On the bottom row the floor cuts the disc in half, which again gives 1255 cells, each worth
    // one point.
    game().targetTile = {0, 40};
    game().DestoryTilesFromBomb();
    runSeconds(1.2);
    EXPECT_FALSE(game().isInputEnabled);
    EXPECT_EQ(profile().score(), 0);

    runSeconds(0.5);
    EXPECT_TRUE(game().isInputEnabled);
    EXPECT_EQ(profile().score(), 1255);
    EXPECT_TRUE(isOccupied(tile(29, 40))) << "the roof hangs until the splash is over";
    // Placed in the hole while the sand above still hangs, this grain must survive the fall, hence
    // the extra one in the count.
    board().SetTile(0, 40, SandColor::Blue, 1);

    runSeconds(0.5);
    runUntilAtRest();
    EXPECT_EQ(tile(0, 40).baseColor, SandColor::Blue);
    EXPECT_EQ(countOccupied(board().cells), 60 * 80 - 1255 + 1);
    EXPECT_TRUE(isOccupied(tile(1, 40)));
    EXPECT_EQ(bombsReported(), 1);
}

TEST_F(Bomb, GoesOffBeforeTheGameIsPutAway) {
    fill(0, 0, 2, 2, SandColor::Red);
    game().DestoryTilesFromBomb();
    game().MoveForTutorial();
    runSeconds(1.5);
    // The four grains are already in the saved score, so the blast was settled before the game was
    // stored.
    EXPECT_EQ(GameDataManager::Instance().GetGameData().score, 4);
}

TEST_F(Bomb, DoesNotReachTheNextGame) {
    game().OnBombPUActivated();
    game().DestoryTilesFromBomb();
    runSeconds(0.5);
    // The reset comes in mid-flight and must cancel the blast, or it would clear the sand laid
    // down next.
    game().Reset(false);
    EXPECT_TRUE(game().isInputEnabled);

    fill(0, 0, 2, 2, SandColor::Red);
    runSeconds(3);
    EXPECT_EQ(countOccupied(board().cells), 4);
    EXPECT_EQ(profile().score(), 0);
    EXPECT_FALSE(ui().world->find("bombImage"));
}

TEST_F(Bomb, LeavesTheTrayShutUnderAWandOpenedDuringItsFlight) {
    game().DestoryTilesFromBomb();
    // The end of the bomb normally opens input again, but not while this panel is active.
    ui().hammerPowerUp->setActive(true);
    runSeconds(3);
    EXPECT_FALSE(game().isInputEnabled);
}

TEST_F(Bomb, FallsForFreeEveryFewStepsOfAHighCombo) {
    const auto fallsAt = [](int combo) {
        const int before = bombsReported();
        board().comboCount = combo;
        ui().SetPiece();
        return bombsReported() > before;
    };
    EXPECT_FALSE(fallsAt(10));
    globals().isRandomBombActive = true;
    EXPECT_FALSE(fallsAt(9));
    // The first bomb needs a combo of at least 10, and the next must be five steps after the last:
    // 11 drops one, 15 is too soon, 16 drops another. A combo reset forgets the last drop, so 10
    // works again.
    EXPECT_TRUE(fallsAt(11));
    EXPECT_FALSE(fallsAt(15));
    EXPECT_TRUE(fallsAt(16));
    game().OnComboReset();
    EXPECT_TRUE(fallsAt(10));
    EXPECT_EQ(profile().currency, 50);
}

}  // namespace
}  // namespace pellora
