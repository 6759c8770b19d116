/*
 * Checks the board's geometry, its lookups and the effects of single cells, without playing whole
 * rounds. Cells are set directly with `fill` or through a tile, and the tests then read an answer
 * at once or run the clock for as long as an effect needs. Where the look matters, the tiles are
 * captured into a bitmap and compared by pixel.
 */
#include <tuple>

#include "board/effects/LerpAnimationManager.h"
#include "board/grid/GridLookups.h"
#include "engine/gfx/Image.h"
#include "engine/gfx/Renderer.h"
#include "support/BoardTest.h"

namespace pellora {
namespace {

using enum SandColor;
using BoardGrid = BoardTest;

TEST_F(BoardGrid, LiesCentredWithTheBarrierOnTheLine) {
    EXPECT_FLOAT_EQ(board().tileSize, 4.45f / 81);
    // The mean of two opposite corner cells is the middle of the grid.
    const Vec2 centre = (board().GetTilePosition(0, 0) + board().GetTilePosition(96, 79)) * 0.5f;
    EXPECT_NEAR(centre.x, 0, 1e-5);
    EXPECT_NEAR(centre.y, 0.925, 1e-5);
    EXPECT_NEAR(session().GameOverBarrier()->worldPosition().y, board().GetTilePosition(75, 0).y, 1e-5);
}

TEST_F(BoardGrid, APointMapsToTheCellAtItsNearestCorner) {
    const auto cellAt = [](float cols, float rows) {
        // Positions refer to the middle of a cell, so half a tile is taken off to reach the outer
        // corner of cell (0, 0).
        const Vec2 corner = board().GetTilePosition(0, 0) - board().tileSize / 2;
        const SimpleTile& found = board().GetTileAtPosition(corner + Vec2(cols, rows) * board().tileSize);
        return CellIndex{found.row, found.col};
    };
    // 2.4 columns and 7.6 rows round to 2 and 8. The point is given column first, the cell row
    // first.
    EXPECT_EQ(cellAt(2.4f, 7.6f), (CellIndex{8, 2}));
    EXPECT_EQ(cellAt(2.6f, 7.4f), (CellIndex{7, 3}));
    // Points off the board are clamped to its edge: 500 rows up gives row 96, and 9 columns to the
    // left gives column 0.
    EXPECT_EQ(cellAt(-9, 500), (CellIndex{96, 0}));
    EXPECT_EQ(cellAt(500, -9), (CellIndex{0, 79}));

    // Half way between two corners the even one is nearer.
    const auto corner = [](Vec2 inCells) {
        const SimpleTile& found = cellAtCorner(board().cells, inCells);
        return CellIndex{found.row, found.col};
    };
    // 2.5 rounds to 2 and 3.5 to 4, which makes row 4 and column 2.
    EXPECT_EQ(corner({2.5f, 3.5f}), (CellIndex{4, 2}));
    EXPECT_EQ(corner({3.5f, 0.5f}), (CellIndex{0, 4}));
}

TEST_F(BoardGrid, AnswersHeightQueriesAndRefusesCellsOutside) {
    // Must change nothing. The checks that follow still expect an empty board.
    board().SetTile(-1, 0, Red, 1);
    EXPECT_EQ(board().GetTile(0, 80), nullptr);
    EXPECT_EQ(board().GetLowestEmptyRow(), 0);
    EXPECT_EQ(board().GetHighestRowNCol(), CellIndex{});

    EXPECT_EQ(board().GetHighestPixelPos(), board().GetTilePosition(0, 0));

    fill(0, 5, 3, 2, Red);
    EXPECT_EQ(board().GetHighestRowNCol(), (CellIndex{2, 5}));
    EXPECT_EQ(board().GetHighestPixelPos(), board().GetTilePosition(2, 5));
    EXPECT_EQ(board().GetLowestEmptyRowInCol(6), 3);
    EXPECT_EQ(board().GetLowestEmptyRowInCol(7), 0);
    // Two columns of three grains, out of 97 times 80 cells.
    EXPECT_FLOAT_EQ(board().GetFilledPercentage(), 6.0f / 7760);
    EXPECT_FALSE(board().isTileOccupiedAboveLine());

    fill(0, 9, 97, 1, Red);
    EXPECT_EQ(board().GetLowestEmptyRow(), 96);
    EXPECT_EQ(board().GetHighestRowNCol(), (CellIndex{95, 9}));
    EXPECT_TRUE(board().isTileOccupiedAboveLine());
}

TEST_F(BoardGrid, AFillFollowsDiagonalStepsAndTellsWhetherItReachedTheRightEdge) {
    // Columns 0 and 1 lie in row 0, columns 2 and 3 in row 1, and so on. Each change of row is
    // joined only at a corner, so a fill without diagonal steps would stop at column 1.
    for (int col = 0; col < 80; ++col) fill(col / 2 % 2, col, 1, 1, Red);
    fill(10, 10, 1, 1, Red);
    Matrix<std::uint8_t> visited(97, 80, 0);
    EXPECT_TRUE(board().IterativeFloodFill(0, 0, Red, visited));
    EXPECT_EQ(std::ranges::count(visited, 1), 80);
    EXPECT_FALSE(visited(10, 10));
    Matrix<std::uint8_t> other(97, 80, 0);
    // The starting cell has another colour, so the fill marks nothing, not even that cell.
    EXPECT_FALSE(board().IterativeFloodFill(0, 0, Blue, other));
    EXPECT_EQ(std::ranges::count(other, 1), 0);
}

TEST_F(BoardGrid, APieceFitsOnlyOnStillEmptyCells) {
    const IntMatrix hook = {{1, 1}, {0, 1}};
    fill(0, 0, 1, 1, Red);
    // The last row of the matrix is the lowest. The hook leaves its lower left cell free, so it
    // fits over the grain in (0, 0), while the next shape needs that cell.
    EXPECT_TRUE(board().CanPlacePiece(hook, 0, 0));
    EXPECT_FALSE(board().CanPlacePiece({{0, 1}, {1, 1}}, 0, 0));
    EXPECT_FALSE(board().CanPlacePiece(hook, 0, 79));
    EXPECT_FALSE(board().CanPlacePiece(hook, 96, 0));

    tile(1, 1).DirectBlink();
    // The cell is empty, but its blink alone keeps the piece out.
    EXPECT_FALSE(board().CanPlacePiece(hook, 0, 0));
    runSeconds(2);
    EXPECT_TRUE(board().CanPlacePiece(hook, 0, 0));
    tile(1, 1).BlinkTile(0.5f);
    runSeconds(0.4);
    EXPECT_TRUE(board().CanPlacePiece(hook, 0, 0)) << "not blinking yet";
    runSeconds(0.2);
    EXPECT_FALSE(board().CanPlacePiece(hook, 0, 0));
    runSeconds(2);
    // The blink has had time to end, so only the flag can refuse the piece now.
    board().gameOverFlag = true;
    EXPECT_FALSE(board().CanPlacePiece(hook, 0, 0));
}

TEST_F(BoardGrid, AFlashDoesNotOutliveItsGrain) {
    fill(80, 3, 1, 1, Red);
    tile(80, 3).GameOver();
    board().OrganizePixels();
    runUntilAtRest();
    // The grain has fallen away from row 80. A flash left behind in the empty cell would still
    // refuse the piece.
    EXPECT_TRUE(board().CanPlacePiece({{1}}, 80, 3));
}

TEST_F(BoardGrid, ShowingThePanelRepairsTheCellsAndRestartsTheSand) {
    board().ChangeCellsStatus(false, {});
    runSeconds(1);
    fill(9, 0, 1, 3, Red);
    // Three kinds of damage in one row: a cell stuck in its removal, a grain that can't be seen,
    // and a cell without a colour.
    tile(9, 0).cellState = CellState::Destroying;
    tile(9, 1).image.color = Color::clear();
    tile(9, 2).SetColor(Clear, 1);
    board().fallingIsPaused = board().organizeIsPaused = true;
    StoredFlag{"PrefilledBoardImageDecoder_IsFirstMoveDone"}.set(true);

    bool done = false;
    board().ChangeCellsStatus(true, [&] { done = true; });
    EXPECT_TRUE(tile(0, 0).active());
    // The rows come on one after another, starting at the bottom.
    EXPECT_FALSE(tile(1, 0).active());
    ASSERT_TRUE(runUntil([&] { return done; }, 0.4));
    runUntilAtRest();
    // Only the unseen grain is kept, and it gets its colour back. It has reached the floor from
    // row 9, so showing the panel also lifted both pauses.
    EXPECT_EQ(countOccupied(board().cells), 1);
    EXPECT_EQ(tile(0, 1).image.color, session().GetBaseColorFromEnum(Red));
}

TEST_F(BoardGrid, AShrinkThatIsCutOffStillReportsOnce) {
    fill(0, 0, 1, 1, Red);
    int reports = 0;
    tile(0, 0).OnDestroyAnimCompleted().add(appOwner(), [&] { ++reports; });
    tile(0, 0).DestroyTile();
    runSeconds(0.3);
    EXPECT_NEAR(tile(0, 0).image.scale, 0.6, 1e-3);

    tile(0, 0).SetColor(Blue, 0.8f);
    // The cut-off shrink reports on the next frame and not from within `SetColor`, so the listener
    // doesn't run in the middle of the change.
    EXPECT_EQ(reports, 0);
    runFrames(1);
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(tile(0, 0).image.scale, 1);
    EXPECT_EQ(tile(0, 0).image.color, session().GetBaseColorFromEnum(Blue).shaded(0.8f));
    tile(0, 0).DestroyTile();
    runSeconds(1);
    // A listener serves a single report, so this second shrink adds none.
    EXPECT_EQ(reports, 1);
}

TEST_F(BoardGrid, ASweptRowFlashesAsOneBrightBandOfItsOwnColourAndIsGoneBeforeItsCellsEmpty) {
    fill(0, 0, 1, 80, Red);
    for (int col = 0; col < 80; ++col) tile(0, col).DestroyTile();
    Node& tiles = *board().node().find("tiles");
    // The capture has ten pixels to a cell and its rows count downwards. Pixel (405, 900) lies in
    // row 6, above the sand, and gives the bare background.
    const Pixel well = captureNode(tiles, {800, 970}).at(405, 900);

    runSeconds(0.1);
    const Bitmap bright = captureNode(tiles, {800, 970});
    // The middle of grain (0, 40), the seam beside it and the one above it.
    const Pixel middle = bright.at(405, 965);
    EXPECT_GT(middle.r, 200);
    // The flash has to stay reddish; plain white would have equal channels.
    EXPECT_GT(middle.r - middle.b, 20);
    for (const Vec2i seam : {Vec2i{400, 965}, Vec2i{405, 960}}) {
        const Pixel pixel = bright.at(seam.x, seam.y);
        EXPECT_NEAR(pixel.r, middle.r, 40) << seam.x << "," << seam.y;
        EXPECT_NEAR(pixel.b, middle.b, 40) << seam.x << "," << seam.y;
    }

    // A clear empties its cells no sooner than this.
    runSeconds(0.2);
    const Pixel faded = captureNode(tiles, {800, 970}).at(405, 965);
    EXPECT_EQ(std::tuple(faded.r, faded.g, faded.b), std::tuple(well.r, well.g, well.b));
}

TEST_F(BoardGrid, AStillBoardKeepsShowingItsSandWhileTheSandFallsAndFadesIt) {
    // Short of the right wall, so that it lands without a clear.
    fill(40, 0, 1, 70, Green);
    Node& tiles = *board().node().find("tiles");
    // Column 40 at the middle of the given row: row 0 is at 965, and row 40 at 565.
    const auto at = [&tiles](int row) { return captureNode(tiles, {800, 970}).at(405, 965 - 10 * row); };
    const Pixel well = at(0);
    const Pixel sand = at(40);

    board().stillSand = 1;
    EXPECT_EQ(at(40), sand);
    board().OrganizePixels();
    runUntilAtRest();
    EXPECT_FALSE(sandIsHanging());
    // The grain now lies in row 0, yet the picture still shows it in row 40.
    EXPECT_EQ(at(40), sand);
    // The still picture lets the well under it show where it has no sand; the capture has none.
    const Pixel ground = at(0);
    EXPECT_NE(ground, sand);

    board().stillSand = 0.5f;
    const Pixel half = at(40);
    // At half strength the pixel lies midway between sand and ground, with a margin of 12 levels.
    EXPECT_NEAR(half.g, (sand.g + ground.g) / 2, 12);
    EXPECT_NEAR(half.r, (sand.r + ground.r) / 2, 12);

    board().stillSand.reset();
    // Without the still picture the live board is back: row 40 is empty and the sand lies on the
    // floor.
    EXPECT_EQ(at(40), well);
    EXPECT_EQ(at(0), sand);
}

TEST_F(BoardGrid, TheWhiteWipeClearsItsGrainAndMayResetTheBoard) {
    fill(0, 0, 1, 3, Red);
    tile(0, 0).GameOverTimeAnim();
    tile(0, 0).OnGameOverAnimCompleted().add(appOwner(), [] {
        EXPECT_EQ(tile(0, 0).baseColor, Clear);
        // Runs while the wipe of cell (0, 2), begun five frames later, is still going. The reset
        // has to end that wipe, or it would clear the new blue grain.
        board().Reset();
        fill(0, 2, 1, 1, Blue);
    });
    runFrames(5);
    tile(0, 2).GameOverTimeAnim();
    runSeconds(1);
    EXPECT_EQ(grainsOf(Red), 0);
    EXPECT_EQ(grainsOf(Blue), 1);
}

TEST_F(BoardGrid, LerpsRunInRealTimeAndAlwaysCompleteOnce) {
    // Game time stands still, so any progress below comes from real time.
    clocks().timeScale = 0;
    auto& lerps = LerpAnimationManager::Instance();
    auto& image = scenes().create("image").add<Image>();
    int completions = 0;
    const auto complete = [&] { ++completions; };
    lerps.StartLerp({.targetTransform = image.node(),
                     .targetImage = image,
                     .scale = {{Vec2(1), Vec2(3)}},
                     .color = {{Color::white(), Color::clear()}},
                     .duration = 1,
                     .onComplete = complete});
    // Cancelling counts as completing, which accounts for the single completion at half a second.
    lerps.CancelLerp(lerps.StartLerp({.duration = 9, .onComplete = complete}));
    runSeconds(0.5);
    EXPECT_EQ(completions, 1);
    // Half way through its one second, the scale from 1 to 3 is at 2 and the alpha from 1 to 0 at
    // 0.5.
    EXPECT_NEAR(image.node().scale.x, 2, 1e-3);
    EXPECT_NEAR(image.color.a, 0.5, 1e-3);

    // The target goes away in mid-lerp, and the completion still has to come, so that whoever
    // waits for it isn't left hanging.
    image.node().destroy();
    runSeconds(1);
    EXPECT_EQ(completions, 2);
}

}  // namespace
}  // namespace pellora
