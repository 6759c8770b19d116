// Picking, dragging and dropping through the real pointer path, and aiming the bomb.
#include "board/shapes/BlocksListData.h"
#include "engine/input/Input.h"
#include "engine/scene/Camera.h"
#include "foundation/dialogs/InfoDialog.h"
#include "session/PlacementScore.h"
#include "support/SessionTest.h"
#include "support/Sounds.h"
#include "support/Ui.h"

namespace pellora {
namespace {

// The pieces and the score function take a shape as a plain int id, so the enum is converted once
// here.
constexpr int square = static_cast<int>(BlockShape::Square2x2);
// 196 is 14 x 14, the size of the full matrix used in the scoring test below; a dropped square
// must leave exactly this many grains.
constexpr int squareGrains = 196;

// Each test starts with a green square in slot 1, so the shape is known and a count of green cells
// tells whether it was placed. The 50 gems pay for exactly one bomb: firing takes the balance to
// 0, and 49 is too little.
class DragTest : public SessionTest {
protected:
    DragTest() {
        game().Init();
        game().SetSepcificPiece(1, square, {SandColor::Green}, true);
        profile().currency = 50;
    }

    // Measured from the piece's parent, not from the piece, so the point stays put while the piece
    // is being dragged. heldPoint() follows the piece itself; the distance between the two shows
    // how far it has left its slot.
    static Vec2 slotPoint() { return camera().worldToScreen(piece(1).node().parent()->worldPosition()); }
    static Vec2 cellPoint(int row, int col) {
        return camera().worldToScreen(board().GetTilePosition(row, col));
    }
    static Vec2 heldPoint() { return camera().worldToScreen(piece(1).node().worldPosition()); }
    // Counts over the whole board by base colour. Tests that need an obstacle paint it red, so
    // that it does not enter this count.
    static int grains() {
        return static_cast<int>(std::ranges::count(board().cells, SandColor::Green, &SimpleTile::baseColor));
    }

    // The 0.3 seconds give the piece time to travel back before its position is compared. Zero
    // green grains and a zero score show that nothing was placed on the way.
    static void expectBackInTheTray() {
        runSeconds(0.3);
        EXPECT_FALSE(game().activePiece);
        EXPECT_TRUE(piece(1).isAlive);
        EXPECT_LT(length(heldPoint() - slotPoint()), 0.1f);
        EXPECT_EQ(grains(), 0);
        EXPECT_EQ(profile().score(), 0);
    }

    // The flag is read 0.3 seconds after the tap, not at once. A failed ASSERT leaves only this
    // helper, so the calling test would still run on.
    static void armBomb() {
        tap("#bomb");
        runSeconds(0.3);
        ASSERT_TRUE(game().isBombActivated);
    }
};

// The sheet captures the pointer between press and release, so the release goes to the sheet and
// not to the piece. The game gets one frame to notice that the drag is over.
TEST_F(DragTest, APieceGoesBackWhenAnOverlayTakesThePointer) {
    pressPointer(slotPoint());
    ASSERT_TRUE(game().activePiece);
    Node& sheet = canvas->addChild("sheet");
    input().capture(sheet);
    releasePointer();
    input().releaseCapture(sheet);
    runFrames(1);
    EXPECT_FALSE(game().activePiece);
    EXPECT_TRUE(piece(1).isAlive);
}

TEST_F(DragTest, APieceJumpsAboveThePointerAndOutrunsIt) {
    pressPointer(slotPoint());
    // On a 1920 pixel high screen the lift is 0.13 x 1920 = 249.6 pixels, applied on the press
    // before any movement.
    const Vec2 lifted = slotPoint() + Vec2(0, 0.13f * 1920);
    EXPECT_LT(length(heldPoint() - lifted), 0.1f);

    movePointer(slotPoint() + Vec2(100, 200));
    // The piece covers 1.4 times the pointer's way: 100 and 200 pixels become 140 and 280.
    EXPECT_LT(length(heldPoint() - (lifted + Vec2(140, 280))), 0.1f);

    // Each of these steps is too short to move it.
    for (int step = 1; step <= 40; ++step) movePointer(slotPoint() + Vec2(100 - 0.5f * step, 200));
    // Forty steps of half a pixel bring the pointer back from 100 to 80, and 80 x 1.4 = 112. If
    // short steps were dropped rather than added up, the piece would still be at 140.
    EXPECT_NEAR(heldPoint().x, lifted.x + 112, 2);
}

// The score, the used piece and the waiting shape are checked before any time passes, because they
// belong to the drop itself; the grains are counted only after they have come to rest. Green in
// the last column of row 0 shows that the piece reached the right wall and fell to the floor.
TEST_F(DragTest, ADropAgainstTheWallScoresAndFalls) {
    dragPointer(slotPoint(), slotPoint() + Vec2(500, 400));
    EXPECT_EQ(profile().score(), placementScore(square, piece(1).shapeMatrix));
    EXPECT_FALSE(piece(1).isAlive);
    EXPECT_TRUE(board().isShapeWaiting);
    EXPECT_EQ(game().lastPieceColorIndex, indexOfSandColor(SandColor::Green));

    runUntilAtRest();
    EXPECT_EQ(grains(), squareGrains);
    EXPECT_EQ(tile(0, 79).baseColor, SandColor::Green);
}

// Each ending interrupts a drag that is under way: a cancelled press, a new Init, a screen pushed
// on top, and cells that are already taken. All must give the same result, so one check serves
// them all.
TEST_F(DragTest, APieceGoesBackWhenItDoesNotFitOrTheDragIsBrokenOff) {
    const std::vector<Action> endings{
        [] { input().cancelPress(); },
        [] {
            game().Init();
            releasePointer();
        },
        [] {
            screens().pushScreen(ScreenType::PauseScreen, {});
            releasePointer();
            screens().popScreen(ScreenType::PauseScreen);
        },
        [] {
            // Covers rows 0 to 59 and columns 10 to 69. The red grains stay on the board, so an
            // ending added after this one would start with them in place.
            fill(0, 10, 60, 60, SandColor::Red);
            releasePointer();
        },
    };
    for (const Action& end : endings) {
        // Created anew for each ending, so the counts of one pick and one return belong to a
        // single drag.
        const SoundSpy sounds;
        pressPointer(slotPoint());
        movePointer(slotPoint() + Vec2(0, 100));
        end();
        expectBackInTheTray();
        EXPECT_EQ(sounds.count("blockPickSound"), 1);
        EXPECT_EQ(sounds.count("blockReturnSound"), 1);
    }
}

// Each obstacle is switched on, tried and switched off again, so that it alone must stop the
// pick-up. The last is a single grain in row 75 with nothing beneath it.
TEST_F(DragTest, NothingIsPickedUpWhileTheBoardOrTheSessionIsBusy) {
    const std::vector<std::function<void(bool)>> obstacles{
        [](bool on) { game().isInputEnabled = !on; },
        [](bool on) { board().isShapeWaiting = on; },
        [](bool on) { fill(75, 0, 1, 1, on ? SandColor::Red : SandColor::Clear); },
    };
    for (const auto& set : obstacles) {
        set(true);
        pressPointer(slotPoint());
        EXPECT_FALSE(game().activePiece);
        releasePointer();
        set(false);
    }
}

// Every case passes the same full 14 x 14 matrix, so the results differ only through shape id,
// player score and mode. The square earns 28, 49 and 70 as the score rises, a ratio of 4 : 7 : 10;
// shape 26 earns 25, or 99 in classic mode.
TEST_F(DragTest, APlacementIsWorthItsShapeAtThePlayersRate) {
    struct Case {
        int shape, playerScore, expected;
        bool classic = false;
    };
    globals().pixelWeightage = 0.45f;
    for (const Case& c : {Case{square, 0, 28}, Case{26, 0, 25}, Case{square, 100'000, 49},
                          Case{square, 1'000'000, 70}, Case{11, 0, 22}, Case{26, 0, 99, true}}) {
        profile().setScore(c.playerScore);
        // Written on every pass, because the mode is global and would otherwise carry over to the
        // next case.
        globals().ZQMode = c.classic;
        EXPECT_EQ(placementScore(c.shape, IntMatrix(14, 14, 1)), c.expected)
            << c.shape << " " << c.playerScore;
    }
}

// Arming is free and the price is taken on firing. The tap lands two pixels left of and below the
// cell's point and must still resolve to row 20, column 30.
TEST_F(DragTest, TheBombGoesWhereThePlayerTaps) {
    armBomb();
    EXPECT_EQ(profile().currency, 50);
    tapAt(cellPoint(20, 30) - Vec2(2, 2));
    EXPECT_EQ(game().targetTile, Vec2i(20, 30));
    EXPECT_EQ(profile().currency, 0);
    EXPECT_FALSE(game().isBombActivated);
}

// One armed bomb goes through three kinds of press: on a button and then under the pause screen,
// on a dialog's OK, and on a cell but cancelled. Since nothing re-arms it, the flag and the 50
// gems at the end cover all three.
TEST_F(DragTest, NoControlDialogOrBrokenOffPressFiresTheBomb) {
    armBomb();
    tap("#pause");
    tapAt(cellPoint(20, 30));
    screens().popScreen(ScreenType::PauseScreen);

    screens().pushScreen(ScreenType::InfoDialogSmall, InfoData{"Title", "Text"});
    waitFor("OK");
    tap("OK");
    runSeconds(0.5);

    pressPointer(cellPoint(20, 30));
    input().cancelPress();
    runFrames(1);

    EXPECT_TRUE(game().isBombActivated);
    EXPECT_EQ(profile().currency, 50);
}

// The target lies inside a block of 5 x 20 = 100 grains, so a blast would lower the count. The gem
// is taken away after arming, which makes this a test of the check at firing time. Input must be
// enabled again after the refusal.
TEST_F(DragTest, AnUnpaidBombDoesNotFire) {
    fill(0, 20, 5, 20, SandColor::Green);
    armBomb();
    profile().currency = 49;
    tapAt(cellPoint(2, 30));
    runSeconds(3);
    EXPECT_EQ(grains(), 100);
    EXPECT_TRUE(game().isInputEnabled);
}

// Both handlers run without a frame in between. The wait is as long as the one in armBomb(), so an
// arming still on its way from the opening would show up here.
TEST_F(DragTest, ClosingTheBombMenuAtOnceLeavesItDisarmed) {
    ui().OnBtnBombPowerUpClick();
    ui().OnBtnBombPopupClose();
    runSeconds(0.3);
    EXPECT_FALSE(game().isBombActivated);
    EXPECT_TRUE(game().isInputEnabled);
}

}  // namespace
}  // namespace pellora
