/*
 * Follows a tray piece from its deal through scaling, dragging and placing, to its reaction to
 * dialogs and themes. Each test deals a shape into slot 2 of a small tray scene and then reads the
 * piece, the board cells or the calls that the session recorded. Frames have to run between an
 * action and its check wherever the piece animates.
 */
#include "board/piece/TraySlot.h"
#include "board/shapes/BlocksListData.h"
#include "support/BoardTest.h"
#include "support/Ui.h"

namespace pellora {
namespace {

using enum SandColor;

class TrayPiece : public BoardTest {
protected:
    bool deal(const IntMatrix& matrix, std::vector<SandColor> colors, BlockShape shape = BlockShape::T3_Top) {
        return piece.init(static_cast<int>(shape), matrix, board().tileSize, 0, {0, 0}, std::move(colors));
    }

    Piece2D& piece = buildTraySlot(scenes().create("tray").at(0, -2.4f), 2).piece;
};

// Each colour first gets columns / colours, rounded down. With 14 columns in 3 colours that is 4
// each and the 2 spare ones go to the middle; with 8 in 3 it is 2 each and both spare ones go to
// the last colour.
TEST(Stripes, SpareColumnsGoToTheMiddleColour) {
    EXPECT_EQ(stripeMap(5, 2), (std::vector{0, 0, 1, 1, 1}));
    EXPECT_EQ(stripeMap(8, 3), (std::vector{0, 0, 1, 1, 2, 2, 2, 2}));
    EXPECT_EQ(stripeMap(14, 3), (std::vector{0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2}));
}

TEST_F(TrayPiece, ItsGrainsReachTheBoardInPlaceAndColour) {
    ASSERT_TRUE(deal(IntMatrix(14, 21, 1), {Blue}));
    EXPECT_FLOAT_EQ(piece.node().scale.x, 0.85f / (21 * board().tileSize));

    // Three columns in two colours split as 0, 1, 1, so the first column is red and the others
    // cyan. The matrix lists its top row first: placed at row 10, its second row lands on row 10
    // and its first on row 11.
    ASSERT_TRUE(deal({{1, 1, 1}, {0, 1, 0}}, {Red, Cyan}));
    EXPECT_EQ(piece.blocksCount(), 4);
    // Blocks of the larger deal before are kept for reuse and only switched off.
    EXPECT_FALSE(piece.blocks[4].isActive);
    EXPECT_EQ(piece.ColorIndex(), (std::vector{0, 5}));
    // The marker sits at the lower left corner of a 3 by 2 piece centred on its node, hence half
    // of each side.
    EXPECT_NEAR(length(piece.minGameObj->localPosition() - Vec2(-1.5f, -1) * board().tileSize), 0, 1e-4);

    // Paused before placing, so that the grains are still in the cells where they were laid when
    // the colours are read.
    board().fallingIsPaused = true;
    board().PlacePiece(piece.shapeMatrix, 10, 20, piece.blocks);
    EXPECT_EQ(tile(10, 20).baseColor, Clear);
    EXPECT_EQ(tile(10, 21).baseColor, Cyan);
    EXPECT_EQ(tile(11, 20).baseColor, Red);
    EXPECT_EQ(tile(11, 22).baseColor, Cyan);
}

TEST_F(TrayPiece, TheOtherFitsScaleToTheSlotAndAMoveLandsTheFirstGrainOnTheTarget) {
    ASSERT_TRUE(deal(IntMatrix(14, 21, 1), {Blue}));
    const Vec2 slot = scenes().find("tray")->find("slot2")->size();
    const float blockSize = board().tileSize;
    const Vec2 usualScale = piece.node().scale;
    piece.CheckNFixSameSize(3);
    const float three = piece.scale;
    piece.CheckNFixSameSize(4);
    EXPECT_FLOAT_EQ(piece.scale * 4, three * 3);
    // Both directions divide by 21, the longer side, so the piece is fitted as if it were square.
    // Asking for 4 instead of 3 gives three quarters of this scale.
    EXPECT_FLOAT_EQ(three, std::min({1.0f, slot.x * globals().slotFillArea / (blockSize * 21),
                                     slot.y * globals().slotFillArea / (blockSize * 21)}));
    EXPECT_EQ(piece.node().scale, usualScale) << "only the usual fit scales the piece";
    deal(IntMatrix(14, 21, 1), {Blue}, BlockShape::Straigt1x4);
    piece.CheckNFixSameSize(3);
    EXPECT_FLOAT_EQ(piece.scale, std::min(1.0f, three * 0.7f / globals().slotFillArea));

    // The grain centres of 14 by 21 grains span 20 by 13 grains.
    piece.CheckNFixOversize();
    const Vec2 span = Vec2(20, 13) * blockSize;
    EXPECT_FLOAT_EQ(piece.node().scale.x, std::min({1.0f, 0.75f * slot.x / span.x, 0.75f * slot.y / span.y}));
    EXPECT_EQ(piece.node().scale.x, piece.node().scale.y);

    const Vec2 firstGrain = piece.blocks[0].position;
    piece.movePiece({1, 2});
    runFrames(2);
    // The first grain, not the centre of the piece, is what lands on the target, so its own offset
    // is taken off.
    EXPECT_EQ(piece.node().localPosition(), Vec2(1, 2) - firstGrain);

    for (const auto& [shape, square] : {std::pair{IntMatrix{{1, 1}, {1, 1}}, true},
                                        {IntMatrix{{1}}, true},
                                        {IntMatrix{{1, 0}, {1, 1}}, false},
                                        {IntMatrix(2, 3, 1), false}}) {
        deal(shape, {Red});
        EXPECT_EQ(piece.isSquarePiece(), square) << shape.rows() << "x" << shape.cols();
    }

    Block2D grain;
    // Channels are given as bytes: 51 / 255 is 0.2 and 102 / 255 is 0.4.
    grain.setColor(255, 0, 51, 102);
    EXPECT_EQ(grain.color.r, 1);
    EXPECT_EQ(grain.color.g, 0);
    EXPECT_FLOAT_EQ(grain.color.b, 0.2f);
    EXPECT_FLOAT_EQ(grain.color.a, 0.4f);
}

TEST_F(TrayPiece, TooFewOrTooManyColoursAreRefused) {
    EXPECT_FALSE(deal({{1, 1}}, {}));
    // Two columns can't show three colours, and a refused deal leaves the piece dead.
    EXPECT_FALSE(deal({{1, 1}}, {Red, Green, Blue}));
    EXPECT_FALSE(piece.isAlive);
}

TEST_F(TrayPiece, DraggedAgainstAWallItFitsFlushWithIt) {
    for (const int cols : {7, 14, 21, 28}) {
        for (const float x : {-9.0f, 9.0f}) {
            deal(IntMatrix(14, cols, 1), {Red});
            piece.activate();
            // The piece must have finished growing, because its size and the corner's world
            // position depend on its scale.
            runFrames(3);
            piece.node().setWorldPosition(board().CheckNAlterDesirePosition({x, 9}, piece.pieceSize()));
            const SimpleTile& corner = board().GetTileAtPosition(piece.minGameObj->worldPosition());
            // On the right the first column is 80 less the width, so 21 columns start at 59. The
            // height of 9 is beyond the top, which leaves the lowest of 14 rows at 83.
            EXPECT_EQ(corner.col, x < 0 ? 0 : 80 - cols);
            EXPECT_EQ(corner.row, 97 - 14);
        }
    }
    piece.deactivate();
    runFrames(3);
    EXPECT_NEAR(piece.node().scale.x, piece.scale, 1e-5);
}

TEST_F(TrayPiece, PressesReachTheSessionOnlyFromALivePieceWithNoDialogOpen) {
    const auto callsOfADrag = [this] {
        session().calls.clear();
        dragPointer(camera().worldToScreen(piece.node().worldPosition()), {500, 1200}, 2);
        return session().calls;
    };
    const std::vector<std::string> both = {"onPointerDown 2", "onPointerUp 2"};
    EXPECT_TRUE(callsOfADrag().empty());
    deal({{1}}, {Red});
    EXPECT_EQ(callsOfADrag(), both);

    screens().pushScreen(ScreenType::PauseScreen, {});
    EXPECT_TRUE(callsOfADrag().empty());
    fakeScreen(ScreenType::DiamondsAnimScreen);
    // This screen lies above the pause screen and presses get through again, so an open screen
    // does not block them by its mere presence.
    screens().pushScreen(ScreenType::DiamondsAnimScreen, {});
    EXPECT_EQ(callsOfADrag(), both);
}

TEST_F(TrayPiece, DevelopersSeeTheShapesName) {
    Globals::setDevUser(true);
    deal({{1}}, {Red});
    EXPECT_EQ(session().calls.back(), "setPieceText 2 T3_Top");
    EXPECT_EQ(session().pieceTextColor, Color::hex(0x00FF00));
    // A shape value without a name is shown as its number, in red instead of green.
    deal({{1}}, {Red}, static_cast<BlockShape>(99));
    EXPECT_EQ(session().calls.back(), "setPieceText 2 99");
    EXPECT_EQ(session().pieceTextColor, Color::hex(0xFF0000));
}

TEST_F(TrayPiece, ItTakesOnANewTheme) {
    deal({{1}}, {Red});
    const Color before = session().GetBaseColorFromEnum(Red);
    ThemeManager::Instance().SetGamePlayTheme(ThemeType::Theme5);
    EXPECT_NE(session().GetBaseColorFromEnum(Red), before);
    // The blocks dealt before the change are recoloured in place and keep their own darkening.
    EXPECT_EQ(piece.blocks[0].color, session().GetVisualColor(Red, piece.blocks[0].darkeningFactor));
}

}  // namespace
}  // namespace pellora
