/*
 * Drives the canvas board through its layout, fills, falling pieces, clears and game end. Tests
 * lay sand with pile or drop a piece with place, call OrganizePixels where laid sand should be
 * settled and matched, and wait with rest. A clear, a falling piece and settling sand can overlap,
 * and several tests stop, reset or refill the board in the middle of that.
 */
#include "board/canvas/Board.h"
#include "board/canvas/Piece.h"
#include "engine/core/Random.h"
#include "engine/gfx/Renderer.h"
#include "foundation/screens/ScreenData.h"
#include "support/BoardTest.h"

namespace pellora {
namespace {

constexpr Color red = Color::hex(0xF2495C);
constexpr Color blue = Color::hex(0x3D7BFF);

/// A shown canvas board with cells of 10 units, and one piece to feed it.
class CanvasBoardTest : public BoardTest {
protected:
    // The tray is handed over before CreateBoard, which sizes it to the board. The frames let the
    // cells finish appearing, and the counter is cleared last so that combos start from a known
    // state.
    CanvasBoardTest() {
        session().trayArea = tray;
        sand.CreateBoard();
        sand.ChangeCellsStatus(true);
        runFrames(11);
        sand.NoRowsMatchCounter = 0;
    }

    // Writes the cells directly, bottom row first, without starting any settling or match check.
    void pile(int row, int col, int rows, int cols, Color color) {
        for (int i = 0; i < rows * cols; ++i) sand.SetTile(row + i / cols, col + i % cols, color, color);
    }

    bool place(int row, int col, const IntMatrix& shape, Color color) {
        if (!sand.CanPlacePiece(shape, row, col)) return false;
        piece.init({.shapeMatrix = shape, .blockSize = sand.tileSize, .colors = {color}});
        sand.PlacePiece(shape, row, col, piece.blocks);
        return true;
    }

    // All three flags must be down at once: no piece on its way, no sand being organized and no
    // clear holding the fall. A failed ASSERT leaves only this helper, so the test itself goes on.
    void rest() {
        ASSERT_TRUE(
            runUntil([this] { return !sand.isShapeWaiting && !sand.isOrganizing && !sand.fallingIsPaused; }));
    }

    void clearALine(int rows = 1) {
        pile(0, 0, rows, 80, red);
        sand.OrganizePixels();
        rest();
    }

    int grains(Color color) { return static_cast<int>(sand.GetTilesWithSameColor(color).size()); }

    // The piece is built from the tray, so the tray must stay declared before it.
    Node& tray = canvas->addChild("tray").sized(300, 200);
    Board& sand = canvas->addChild("board").sized(900, 970).at(0, 100).add<Board>();
    Piece& piece = tray.addChild("piece").add<Piece>(tray);
};

TEST_F(CanvasBoardTest, LaysItsCellsOutAndMapsCornersBackToThem) {
    // Height decides the cell size: 970 / 97 rows is 10, less than 900 / 80 columns, which is
    // 11.25.
    EXPECT_EQ(sand.tileSize, 10);
    EXPECT_EQ(tray.size(), Vec2(802.5f, 200));
    EXPECT_EQ(sand.GetTilePosition(0, 0), Vec2(145, 580));
    EXPECT_NEAR(sand.gameOverBarrier->worldPosition().y, sand.GetTilePosition(80, 0).y, 5);
    // Half a cell back from the centre is the cell's lower left corner, which still belongs to
    // that cell.
    EXPECT_EQ(&sand.GetTileAtPosition(sand.GetTilePosition(5, 7) - 5.0f), sand.GetTile(5, 7));
    // Points far outside are clamped to the nearest cell, while a row index out of range gives
    // null.
    EXPECT_EQ(&sand.GetTileAtPosition({1e6f, -1e6f}), sand.GetTile(0, 79));
    EXPECT_EQ(sand.GetTile(97, 0), nullptr);
}

TEST_F(CanvasBoardTest, AnswersWhereItsTopGrainIsAndWhatACellCovers) {
    EXPECT_EQ(sand.GetHighestPixelPos(), sand.GetTilePosition(0, 0));
    pile(0, 0, 3, 80, blue);
    pile(3, 20, 1, 1, red);
    pile(3, 60, 1, 1, red);
    // Of two grains equally high, the one further left counts.
    EXPECT_EQ(sand.GetHighestPixelPos(), sand.GetTilePosition(3, 20));

    const SimpleBoardTile& cell = sand.cells(5, 7);
    EXPECT_EQ(sand.GetTileLocalPosition(5, 7), cell.localPosition);
    EXPECT_EQ(sand.GetTileLocalPosition(-1, 7), Vec2(0, 0));
    EXPECT_EQ(sand.GetTileLocalPosition(5, 80), Vec2(0, 0));
    EXPECT_TRUE(cell.DoesContain(cell.localPosition));
    EXPECT_TRUE(cell.DoesContain(cell.localPosition + 9.9f));
    // A cell owns its lower and left edges but not the opposite ones, so neighbours share no
    // point.
    EXPECT_FALSE(cell.DoesContain(cell.localPosition + Vec2(10, 0)));
    EXPECT_FALSE(cell.DoesContain(cell.localPosition - Vec2(0, 0.1f)));
}

TEST_F(CanvasBoardTest, AFillCoversTheWholeRegionAndTellsWhetherItReachedTheLastColumn) {
    // A red staircase that touches the right edge only through a diagonal step, and a loose red grain.
    for (int col = 0; col < 80; ++col) pile(col / 2 % 2, col, 1, 1, red);
    pile(10, 10, 1, 1, red);
    Region visited(97, 80, 0);
    EXPECT_TRUE(sand.IterativeFloodFill(0, 0, red, visited));
    // Columns 0 and 1 lie in row 0, 2 and 3 in row 1, and so on, one grain per column. Columns 78
    // and 79 end up in row 1, joined to column 77 only by a corner.
    EXPECT_EQ(sizeOf(visited), 80);
    EXPECT_FALSE(visited(10, 10));

    Region none(97, 80, 0);
    EXPECT_FALSE(sand.IterativeFloodFill(0, 0, blue, none));
    EXPECT_EQ(sizeOf(none), 0);
    Region loose(97, 80, 0);
    EXPECT_FALSE(sand.IterativeFloodFill(10, 10, red, loose));
    EXPECT_EQ(sizeOf(loose), 1);

    sand.AddScore(12, 3, blue, {4, 5});
    ASSERT_EQ(session().scores.size(), 1);
    EXPECT_EQ(session().scores[0].points, 12);
    EXPECT_EQ(session().scores[0].combo, 3);
    EXPECT_EQ(session().scores[0].color, blue);
    EXPECT_EQ(session().scores[0].position, Vec2(4, 5));
}

TEST_F(CanvasBoardTest, DrawsItsGrainsOnlyWhileShown) {
    pile(0, 0, 1, 1, red);
    // The 800 units of cells are centred in 900, so the first cell spans 50 to 60 across. The
    // image counts rows from the top, which puts the middle of the bottom row at 970 - 5 = 965.
    const auto corner = [this] { return captureNode(sand.node()).at(55, 965); };
    EXPECT_EQ(corner(), Pixel::from(red));
    bool hidden = false;
    sand.ChangeCellsStatus(false, [&] { hidden = true; });
    runFrames(11);
    EXPECT_TRUE(hidden);
    EXPECT_NE(corner(), Pixel::from(red));
}

TEST_F(CanvasBoardTest, APieceFallsBottomRowFirstAtItsOwnPaceAndSettles) {
    const IntMatrix tee{{1, 1, 1}, {0, 1, 0}};
    EXPECT_FALSE(sand.CanPlacePiece(tee, 50, 78));
    ASSERT_TRUE(place(50, 10, tee, red));
    // Placing already drops the piece 6 rows, from 50 to 44, and the next frame takes it 7
    // further. This matrix lists its bottom row first, so the single block is on top.
    EXPECT_EQ(sand.cells(44, 10).baseColor, red);
    runFrames(1);
    EXPECT_EQ(sand.cells(37, 10).baseColor, red);
    EXPECT_EQ(sand.cells(38, 11).baseColor, red);

    rest();
    EXPECT_EQ(grains(red), 4);
    EXPECT_EQ(sand.GetHighestRowNCol(), (CellIndex{1, 11}));
    EXPECT_EQ(session().count("CheckAndShowAdBreak"), 1);
}

TEST_F(CanvasBoardTest, ClearsBuildAComboThatTheThirdLandingWithoutOneEnds) {
    for (int i = 0; i < 4; ++i) clearALine(10);
    std::vector<int> points;
    for (const auto& score : session().scores) points.push_back(score.points);
    // Ten full rows are 800 grains, worth 360. The next two clears double and triple that, and the
    // fourth adds only a tenth of it, 36.
    EXPECT_EQ(points, (std::vector{360, 720, 1080, 1116}));
    EXPECT_EQ(grains(red), 0);

    for (const int combo : {4, 4, 0}) {
        ASSERT_TRUE(place(20, 30, IntMatrix(1, 1, 1), blue));
        rest();
        EXPECT_EQ(sand.comboCount, combo);
    }
}

TEST_F(CanvasBoardTest, AFallIsHeldByAClearEvenWithoutACadence) {
    globals().sandSpeed = 0;
    pile(0, 0, 1, 80, red);
    sand.OrganizePixels();
    ASSERT_TRUE(place(50, 10, IntMatrix(2, 2, 1), blue));
    // With no cadence to wait for, only the clear in progress can keep the piece at row 50 this
    // long.
    runFrames(10);
    EXPECT_EQ(sand.cells(50, 10).baseColor, blue);
    rest();
    EXPECT_EQ(std::pair(grains(red), grains(blue)), std::pair(0, 4));
}

TEST_F(CanvasBoardTest, DropsIntoMovingSandLoseNoGrain) {
    Random dice(5);
    std::array<int, 2> laid{};
    pile(0, 79, 1, 1, Color::white());
    for (int turn = 0; turn < 60; ++turn) {
        const int col = dice.range(0, 20);
        const int which = turn % 2;
        // Pieces are dropped close above the surface, and each turn waits only for the piece and
        // not for the sand, so the next one can land in sand that is still sliding. Refused
        // placements are not counted.
        if (place(sand.GetLowestEmptyRowInCol(col) + dice.range(0, 12), col, IntMatrix(12, 4, 1),
                  which ? red : blue)) {
            laid[which] += 48;
        }
        ASSERT_TRUE(runUntil([this] { return !sand.isShapeWaiting; }));
    }
    rest();
    // Guards against a run in which nearly every drop was refused and the counts would match
    // trivially.
    ASSERT_GT(laid[0] + laid[1], 500);
    EXPECT_EQ((std::array{grains(blue), grains(red)}), laid);
    EXPECT_EQ(countOccupied(sand.cells), laid[0] + laid[1] + 1);
    CanvasGrid copy = sand.cells;
    // A pass over sand at rest moves nothing. It runs on a copy because settlePass changes cell
    // states even with a callback that does nothing.
    EXPECT_FALSE(settlePass(copy, [](SimpleBoardTile&, SimpleBoardTile&) {}).moved);
}

TEST_F(CanvasBoardTest, SandInRowEightyOffersToContinueOnceAndARefusalEndsTheGame) {
    // Each colour covers only half the width, so neither joins both edges and nothing is cleared.
    const auto settleUpTo = [this](int rows) {
        pile(0, 0, rows, 40, red);
        pile(0, 40, rows, 40, blue);
        sand.OrganizePixels();
        rest();
    };
    settleUpTo(80);
    EXPECT_FALSE(sand.gameOverFlag);
    EXPECT_TRUE(session().DangerRedFlash()->activeSelf());
    // 80 rows end at row 79, which only raises the danger flash; the 81st row is row 80. The
    // second time the screen is not opened again.
    settleUpTo(81);
    settleUpTo(81);
    EXPECT_EQ(screenOf(ScreenType::ReviveScreen).inits, 1);
    EXPECT_FALSE(sand.CanPlacePiece(IntMatrix(1, 1, 1), 90, 0));

    std::any_cast<ContinueScreenData>(screenOf(ScreenType::ReviveScreen).record).hammerClick(false);
    EXPECT_EQ(services().attributionEvents.back().params, (EventParams{{"score", "0"}}));
    runSeconds(1.4);
    EXPECT_EQ(session().count("resetSavedGame"), 0);
    // The saved game is dropped between 1.4 and 1.6 seconds after the refusal.
    runSeconds(0.2);
    EXPECT_EQ(session().count("resetSavedGame"), 1);
    EXPECT_EQ(screens().GetCurrentScreenType(), ScreenType::GameOverScreen);
}

TEST_F(CanvasBoardTest, AStoppedClearLetsGoOfTheBoardAndAResetEndsOneOutright) {
    pile(0, 0, 1, 80, red);
    sand.OrganizePixels();
    runFrames(12);
    sand.StopMatchCheckCoroutine();
    EXPECT_FALSE(sand.fallingIsPaused);
    // Stopping in the middle of a clear still empties its cells instead of leaving them half
    // destroyed.
    EXPECT_EQ(sand.cells(0, 0).cellState, CellState::Empty);

    pile(0, 0, 1, 80, red);
    sand.OrganizePixels();
    ASSERT_TRUE(place(50, 10, IntMatrix(2, 2, 1), red));
    // Both a clear and a falling piece are under way here. Neither may touch the five grains laid
    // afterwards, even two seconds later.
    sand.Reset();
    pile(0, 0, 1, 5, blue);
    runSeconds(2);
    EXPECT_EQ(grains(blue), 5);
    EXPECT_EQ(countOccupied(sand.cells), 5);
}

TEST_F(CanvasBoardTest, RemovedGrainsFadeBeforeTheRestFallsAndAnimatingCellsRefusePieces) {
    pile(0, 5, 1, 1, red);
    pile(1, 5, 1, 1, blue);
    sand.DestroyTiles(sand.GetTilesWithSameColor(red));
    runSeconds(0.2);
    // The cell still shows its fading grain and counts as taken, and the blue one above waits
    // until the fade is over.
    EXPECT_FALSE(sand.CanPlacePiece(IntMatrix(1, 1, 1), 0, 5));
    EXPECT_GT(sand.cells(0, 5).shownColor().a, 0);
    runSeconds(0.4);
    EXPECT_EQ(sand.cells(0, 5).shownColor(), blue);

    SimpleBoardTile& grain = sand.cells(0, 5);
    grain.BlinkTile(0.1f);
    runSeconds(0.2);
    EXPECT_NE(grain.shownColor(), blue);
    grain.StopBlinkTile(0);
    runFrames(1);
    EXPECT_EQ(grain.shownColor(), blue);
}

}  // namespace
}  // namespace pellora
