/*
 * Loses a game on a painted board and checks what a revive removes, keeps and saves. The fixture
 * paints four colour bands and raises the game-over flag; a helper then picks a strategy through a
 * global number, resets with true and waits until input is enabled again. Tests look at the
 * colours left, the saved game or the fill level afterwards. Others cut in while the revive is
 * still running, or start a strategy directly as a sequence.
 */
#include <map>
#include <set>

#include <gmock/gmock.h>

#include "board/difficulty/GameDifficultyManager.h"
#include "session/revive/ReviveStrategies.h"
#include "session/save/GameDataManager.h"
#include "support/SessionTest.h"

namespace pellora {
namespace {

using testing::ElementsAre;

// The constructor starts a game, so each test has a dealt tray and an empty board before it paints
// anything.
class Revive : public SessionTest {
protected:
    Revive() { game().Init(); }

    /// Upright bands, widest first, up to row 76.
    static void loseGame() {
        // The widths 35, 25, 15 and 5 add up to the 80 columns, and over 77 rows they give 2695,
        // 1925, 1155 and 385 grains. No two counts are equal, so the order by density is fixed:
        // red, green, blue, yellow. No band touches both walls, so none clears by itself.
        fill(0, 0, 77, 35, SandColor::Red);
        fill(0, 35, 77, 25, SandColor::Green);
        fill(0, 60, 77, 15, SandColor::Blue);
        fill(0, 75, 77, 5, SandColor::Yellow);
        // Set by hand, so the tests need not play until the board reports the loss.
        board().gameOverFlag = true;
    }

    // Reset(true) disables input at once and the revive gives it back at its end, so waiting for
    // input means waiting for the whole strategy. The game-over flag must be down by then.
    static void reviveBy(int logic) {
        globals().ReviveLogic = logic;
        game().Reset(true);
        EXPECT_FALSE(game().isInputEnabled);
        EXPECT_TRUE(runUntil([] { return game().isInputEnabled; }));
        EXPECT_FALSE(board().gameOverFlag);
    }

    /// Those that no removal has claimed, most grains first.
    static std::vector<SandColor> colorsLeft() {
        std::vector<SandColor> colors;
        for (const auto& entry : board().GetMostDenseColor().colors) {
            const SandColor color = entry.first;
            // Removed grains may still be on the board, so the mark decides and not their
            // presence. The first tile stands for its whole colour; front() needs at least one
            // tile, which a colour in the density list has.
            if (!board().GetTilesWithSameColor(color).front()->markedForRemoval) colors.push_back(color);
        }
        return colors;
    }
};

// Strategy 0 empties the board but leaves the 900 points and the tray. The save must already show
// the wiped board and a combo of 0, or a restart would bring back the lost position.
TEST_F(Revive, WipesTheBoardAndKeepsScoreAndTray) {
    loseGame();
    profile().setScore(900);
    board().comboCount = 3;
    const int shape = piece(1).shapeId;
    reviveBy(0);
    EXPECT_EQ(countOccupied(board().cells), 0);
    EXPECT_EQ(piece(1).shapeId, shape);

    const GameDataModel saved = GameDataManager::Instance().GetGameData();
    EXPECT_EQ(saved.score, 900);
    EXPECT_EQ(saved.comboCount, 0);
    EXPECT_EQ(saved.tiles.at(0).BaseColorIndex, 999);
}

// The exit is requested straight after the revive has begun. It has to wait, since saving at that
// moment would store the full bands.
TEST_F(Revive, IsNotLostByLeavingBeforeItHasEnded) {
    loseGame();
    game().Reset(true);
    game().MoveForTutorial();
    ASSERT_TRUE(runUntil([] { return !game().goingForTransition; }));
    for (const TileData& stored : GameDataManager::Instance().GetGameData().tiles) {
        ASSERT_EQ(stored.BaseColorIndex, 999);
    }
}

// Half a second in, the yellow grains are removed a second time while the wipe is handling them.
// The wipe must still finish within three seconds rather than wait for grains that something else
// has taken.
TEST_F(Revive, EndsThoughALateWandOrBombHitsTheGrainsBeingWiped) {
    loseGame();
    game().Reset(true);
    runSeconds(0.5);
    board().DestoryTilesOfColor(SandColor::Yellow);
    EXPECT_TRUE(runUntil([] { return !board().gameOverFlag; }, 3));
}

// The second reset starts a new game while the wipe of the first is pending. The four grains
// painted afterwards must outlive the two seconds in which that wipe would have run.
TEST_F(Revive, DoesNotWipeTheNextGame) {
    loseGame();
    game().Reset(true);
    game().Reset(false);
    fill(0, 0, 2, 2, SandColor::Red);
    runSeconds(2);
    EXPECT_EQ(countOccupied(board().cells), 4);
    EXPECT_TRUE(game().isInputEnabled);
}

// The handlers are called directly, so hidden or blocked buttons play no part. The 50 gems would
// pay for a power-up; the refusal must therefore come from the running revive.
TEST_F(Revive, SellsNoPowerUpForTheLostBoard) {
    loseGame();
    game().Reset(true);
    ui().OnBtnBombPowerUpClick();
    ui().OnBtnMagicWondPowerupClick();
    ui().OnBtnHammerPowerUpClick();
    runSeconds(0.3);
    EXPECT_FALSE(game().isBombActivated);
    EXPECT_EQ(screens().stackCount(), 0);
    EXPECT_EQ(profile().currency, 50);
}

// The first revive leaves the level at Hard and the second sets it to Easy. The board is empty
// here, as only the count of revives matters.
TEST_F(Revive, RestartsTheDifficultyFromTheSecondContinue) {
    PlayerPrefManager::Set(PlayerPrefKeys::DifficultyLevel, static_cast<int>(DifficultyLevel::Hard));
    reviveBy(0);
    EXPECT_EQ(GameDifficultyManager::Instance().currentDifficultyLevel(), DifficultyLevel::Hard);
    reviveBy(0);
    EXPECT_EQ(GameDifficultyManager::Instance().currentDifficultyLevel(), DifficultyLevel::Easy);
    EXPECT_EQ(Globals::currentReviveCounts.get(), 2);
}

// Strategy 1 takes red and green, 4620 of the 6160 grains, and leaves the two narrow bands.
TEST_F(Revive, RemovesTheDensestColours) {
    loseGame();
    reviveBy(1);
    EXPECT_THAT(colorsLeft(), ElementsAre(SandColor::Blue, SandColor::Yellow));
}

// Which colour survives is random, so only the number of survivors can be checked.
TEST_F(Revive, RemovesAllButOneColourAtRandom) {
    loseGame();
    reviveBy(3);
    EXPECT_EQ(colorsLeft().size(), 1U);
}

// Room means two things at once: at most half the board filled, and no grain above row 67. Red,
// the widest band, must be among the removed.
TEST_F(Revive, RemovesTheHighestRegionsUntilThereIsRoom) {
    loseGame();
    reviveBy(2);
    EXPECT_LE(board().GetFilledPercentage(), 0.5f);
    EXPECT_LE(board().GetHighestRowNCol().row, 67);
    EXPECT_THAT(colorsLeft(), testing::Not(testing::Contains(SandColor::Red)));
}

// Red reaches up to row 76 with 154 grains, while green has four grains at the bottom. Taking red
// makes enough room, so the strategy has to stop before green.
TEST_F(Revive, RemovesScatteredColoursUntilThereIsRoom) {
    fill(0, 0, 77, 2, SandColor::Red);
    fill(0, 2, 2, 2, SandColor::Green);
    const SequenceHandle revive = startSequence(appOwner(), ReviveWithScateredColor(board()));
    ASSERT_TRUE(runUntil([&] { return !revive.running(); }));
    EXPECT_THAT(colorsLeft(), ElementsAre(SandColor::Green));
}

TEST_F(Revive, EndsWhenThereIsNothingToRemove) {
    // A fill level can never fall to -1, so a strategy that only watched its target would run
    // forever. Each must also stop when no grains are left.
    globals().ReviveTargetFillPercentage = -1;
    for (const int logic : {0, 1, 2, 3}) {
        board().gameOverFlag = true;
        reviveBy(logic);
    }
    const SequenceHandle revive = startSequence(appOwner(), ReviveWithScateredColor(board()));
    runFrames(2);
    EXPECT_FALSE(revive.running());
}

// One colour over the full width leaves no second colour to remove or spare. The rows above the
// line must still become free, or the player could not go on.
TEST_F(Revive, ASingleColourLeftAtTheLineDoesNotLockTheGame) {
    fill(0, 0, 77, 80, SandColor::Red);
    board().gameOverFlag = true;
    reviveBy(1);
    EXPECT_TRUE(runUntil([] { return !board().isTileOccupiedAboveLine(); }));
}

// Despite its name the function only returns a number. That number comes from the board's size and
// not from its contents: 3104 is far more than the 800 grains present, and all 800 stay.
TEST_F(Revive, TheRandomTilesStrategyOnlyCountsItsTarget) {
    globals().ReviveTargetFillPercentage = 0.5f;
    fill(0, 0, 10, 80, SandColor::Red);
    // Half of four fifths of 7,760 cells.
    EXPECT_EQ(ReviveRemoveRandomTiles(), 3104);
    EXPECT_EQ(board().GetTilesWithSameColor(SandColor::Red).size(), 800u);
}

TEST_F(Revive, TheUnusedColourAndShadeDrawsKeepToThePalette) {
    std::map<float, int> shades;
    std::set<int> colors;
    const std::vector<SandColorData>& palette = gameScreen().blockColorData;
    for (int draw = 0; draw < 2000; ++draw) {
        // The expected 200, 200 and 1600 out of 2000 draws mean shares of 10, 10 and 80 percent.
        // The tolerances are about four and a half standard deviations wide, so chance alone will
        // hardly fail the test.
        ++shades[gameScreen().GetDarkenFactor()];
        const Color drawn = game().GetRandomColor();
        const auto entry = std::ranges::find(palette, drawn, &SandColorData::color);
        // A colour outside the palette is recorded as -1, which makes the comparison of the sets
        // below fail.
        colors.insert(entry == palette.end() ? -1 : static_cast<int>(entry - palette.begin()));
    }
    EXPECT_EQ(colors, (std::set{0, 1, 2, 3})) << "the four colours of a new game";
    // Has to come before the lookups, because operator[] would add a missing shade with a count of
    // 0.
    ASSERT_EQ(shades.size(), 3u);
    EXPECT_NEAR(shades[0.8f], 200, 60);
    EXPECT_NEAR(shades[0.9f], 200, 60);
    EXPECT_NEAR(shades[1.0f], 1600, 80);

    profile().setScore(120);
    game().TestingScoreZero();
    EXPECT_EQ(profile().score(), 0);
}

}  // namespace
}  // namespace pellora
