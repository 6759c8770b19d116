/*
 * Plays the wand from opening to closing on a board with patches of sand. Aiming picks the colour
 * under the marker, "#use" pays and starts the cast, and the strike follows some time later. The
 * tests change the board between those steps to check what is fixed at each one, and that the wand
 * closes and gives input back.
 */
#include "board/wand/HammerPowerUp.h"
#include "support/BoardTest.h"
#include "support/Ui.h"

namespace pellora {
namespace {

using enum SandColor;

class Wand : public BoardTest {
protected:
    void open() const {
        wand.setActive(true);
        runFrames(1);
    }

    /// The finger goes below the cell that it aims at.
    static void aimAt(int row, int col) {
        // Screen y grows upwards here, so the finger sits a twentieth of the screen height under
        // the target.
        tapAt(camera().worldToScreen(board().GetTilePosition(row, col)) - Vec2(0, 0.05f * screenSize().y));
    }

    Node& wand = buildWand(*canvas).node();
};

TEST_F(Wand, TheColourUnderTheMarkerBlinksAndLeavingCostsNothing) {
    fill(0, 0, 10, 30, Red);
    fill(0, 50, 8, 30, Blue);
    open();
    EXPECT_FALSE(session().inputEnabled);
    runFrames(17);
    EXPECT_TRUE(tile(0, 29).animatorEnabled());
    EXPECT_FALSE(tile(0, 79).animatorEnabled());

    aimAt(3, 60);
    runFrames(17);
    EXPECT_FALSE(tile(0, 29).animatorEnabled());
    EXPECT_TRUE(tile(0, 79).animatorEnabled());
    EXPECT_TRUE(isVisible("#use"));

    aimAt(50, 40);
    EXPECT_FALSE(isVisible("#use"));
    EXPECT_TRUE(showsText("onto some sand"));

    tap("#close");
    EXPECT_FALSE(wand.activeSelf());
    EXPECT_TRUE(session().inputEnabled);
    EXPECT_EQ(session().count("MagicWandPowerUpUsed"), 0);
}

TEST_F(Wand, ACastRemovesTheColourChosenEvenIfTheSandMovesMeanwhile) {
    fill(0, 0, 10, 30, Red);
    fill(0, 50, 8, 30, Blue);
    open();
    aimAt(3, 60);
    tap("#use");
    EXPECT_EQ(session().count("MagicWandPowerUpUsed"), 1);
    // Nine red grains now cover the aimed cell and its neighbours. The colour was fixed by the
    // tap, so blue still goes, but its grains are counted at the strike: 8 * 30 - 9 = 231 points.
    fill(2, 59, 3, 3, Red);

    ASSERT_TRUE(runUntil([&] { return !wand.activeSelf(); }, 3));
    runUntilAtRest();
    EXPECT_EQ(grainsOf(Blue), 0);
    EXPECT_EQ(grainsOf(Red), 309);
    EXPECT_TRUE(session().inputEnabled);
    ASSERT_EQ(session().scores.size(), 1u);
    EXPECT_EQ(session().scores[0].points, 231);
    EXPECT_EQ(session().scores[0].combo, 0);
    EXPECT_EQ(services().attributionEvents.at(0).name, "MagicWand");
    EXPECT_EQ(services().attributionEvents.at(0).params.at("score"), "231");

    // A second opening must not carry over anything from the finished cast.
    open();
    EXPECT_TRUE(isVisible("#use"));
}

TEST_F(Wand, ItClosesUnpaidWhenTheGameEndsWhileAiming) {
    fill(0, 0, 76, 1, Red);
    open();
    board().CheckGameOver();
    runFrames(1);
    EXPECT_FALSE(wand.activeSelf());
    EXPECT_TRUE(session().inputEnabled);
    EXPECT_EQ(session().count("MagicWandPowerUpUsed"), 0);
}

TEST_F(Wand, ItClosesEvenIfTheColourIsGoneBeforeItStrikes) {
    fill(0, 0, 1, 5, Red);
    open();
    tap("#use");
    // The strike finds no red grain left: there is nothing to score, yet the wand must still
    // close.
    board().Reset();
    ASSERT_TRUE(runUntil([&] { return !wand.activeSelf(); }, 3));
    EXPECT_TRUE(session().scores.empty());
}

}  // namespace
}  // namespace pellora
