/*
 * Deals shapes into a canvas tray slot and checks the layout, scale, drag, decoration and turning
 * of the piece, and then how stars are handed out per turn. One piece is dealt again and again, so
 * its block objects outlive the shape they were made for and their leftovers must stay hidden.
 * Scale changes are animated, so time has to run before they are read.
 */
#include <set>

#include "board/canvas/Piece.h"
#include "board/canvas/StarsManager.h"
#include "engine/gfx/Bitmap.h"
#include "engine/gfx/Sprite.h"
#include "support/FoundationTest.h"

namespace pellora {
namespace {

constexpr Color red = Color::hex(0xF2495C);
constexpr Color blue = Color::hex(0x3D7BFF);
// The first row is the bottom one: three blocks with a fourth above the left end.
const IntMatrix ell{{1, 1, 1}, {1, 0, 0}};

class CanvasPieceTest : public FoundationTest {
protected:
    bool deal(const IntMatrix& shape, std::vector<Color> colors = {red}, int id = 37) {
        return piece.init(
            {.shapeId = id, .shapeMatrix = shape, .blockSize = 10, .colors = std::move(colors)});
    }

    Node& slot = canvas->addChild("slot").sized(280, 140);
    Piece& piece = slot.addChild("piece").add<Piece>(slot);
};

TEST_F(CanvasPieceTest, LaysBlocksOutInStripesFromTheBottomAndReusesThem) {
    ASSERT_TRUE(deal(ell, {red, blue}));
    std::vector<std::pair<Vec2, Color>> laid;
    for (const Block* block : piece.blocks)
        laid.emplace_back(block->node().localPosition(), block->baseColor);
    // Block centres are 10 apart around the middle of a 3 by 2 box. Three columns in two colours
    // split as 0, 1, 1, so the left column is red, including the block on top.
    EXPECT_EQ(laid, (decltype(laid){{{-10, -5}, red}, {{0, -5}, blue}, {{10, -5}, blue}, {{-10, 5}, red}}));
    EXPECT_EQ(piece.minGameObj->localPosition(), Vec2(-15, -10));

    EXPECT_FALSE(deal(ell, {}));
    EXPECT_FALSE(deal(IntMatrix(2, 1, 1), {red, blue}));
    // Two blocks are now in use, while the other objects of the first deal stay in the list,
    // switched off and without a shadow.
    ASSERT_TRUE(deal(IntMatrix(1, 2, 1)));
    EXPECT_EQ(piece.blocksCount(), 2);
    piece.ShowShadow(true);
    EXPECT_TRUE(piece.blocks[1]->node().find("shadow")->activeSelf());
    EXPECT_FALSE(piece.blocks[2]->node().find("shadow")->activeSelf());
}

TEST_F(CanvasPieceTest, GrowsToTheScaleThatFitsItsSlot) {
    for (const auto& [id, scale] : {std::pair{37, 0.425f}, {10, 0.35f}, {3, 0.425f * 4 / 3}}) {
        deal(ell, {red}, id);
        EXPECT_EQ(piece.node().scale.x, 0);
        piece.ShowAnim();
        runSeconds(0.25);
        EXPECT_NEAR(piece.node().scale.x, scale, 1e-5) << id;
        // Whatever the scale, the node still spans the full 280 units of the slot, so its own size
        // has to grow as the scale shrinks.
        EXPECT_NEAR(piece.node().worldBounds().size().x, 280, 0.01);
    }
}

TEST_F(CanvasPieceTest, FollowsADragAndLandsWithItsFirstBlockOnTheTarget) {
    deal(ell);
    piece.setPiecePosition({5, 5}, 100, -10);
    EXPECT_NEAR(length(piece.node().localPosition() - Vec2(2, 35 + piece.yOffset)), 0, 1e-3);

    int completions = 0;
    piece.movePiece({100, 100}, [&] { ++completions; });
    runFrames(2);
    // The first block sits at (-10, -5), and taking that off the target puts the block itself on
    // (100, 100).
    EXPECT_EQ(piece.node().localPosition(), Vec2(110, 105));
    EXPECT_EQ(completions, 1);
}

TEST_F(CanvasPieceTest, GrowsWhenHeldAndShrinksBackToItsTrayScale) {
    deal(ell);
    piece.ShowAnim();
    runSeconds(0.25);
    const float tray = piece.node().scale.x;
    const auto settledAt = [&](float seconds) {
        runSeconds(seconds);
        return piece.node().scale;
    };

    piece.activate();
    EXPECT_EQ(settledAt(0.05f), Vec2(1, 1));
    piece.deactivate();
    EXPECT_EQ(settledAt(0.05f), Vec2(tray));
    piece.scaleToInactiveSize();
    EXPECT_EQ(settledAt(0.15f), Vec2(0.5f));
    piece.scaleToActiveSize();
    EXPECT_EQ(settledAt(0.1f), Vec2(1, 1));

    piece.deactivate();
    runFrames(1);
    // Cancelled one frame into shrinking, the piece goes to full size and stays there instead of
    // carrying on to its tray scale.
    piece.cancelActivationAnimation();
    EXPECT_EQ(settledAt(0.05f), Vec2(1, 1));

    piece.blockInactiveScale = {0.5f, 0.5f};
    piece.scaleBlocksToInactiveSize();
    runSeconds(0.15f);
    for (const Block* block : piece.blocks) EXPECT_EQ(block->node().scale, Vec2(0.5f));
    piece.scaleBlocksToActiveSize();
    runSeconds(0.1f);
    for (const Block* block : piece.blocks) EXPECT_EQ(block->node().scale, Vec2(1, 1));

    piece.SetupPiece();
    EXPECT_EQ(piece.node().scale, Vec2(0, 0));
}

TEST_F(CanvasPieceTest, FitsAnOversizedPieceToThreeQuartersOfItsSlot) {
    // The ell's block centres span 20 by 10 units.
    deal(ell);
    piece.CheckNFixOversize();
    // 0.75 * 280 / 20 would give 10.5, but the fit only shrinks, so the scale stops at 1.
    EXPECT_EQ(piece.node().scale, Vec2(1, 1));
    EXPECT_EQ(piece.node().size(), Vec2(280, 140));

    slot.sized(20, 10);
    piece.CheckNFixOversize();
    // In a 20 by 10 slot both directions give 0.75. The node's size is divided by the scale, so
    // that it still covers the slot once scaled.
    EXPECT_EQ(piece.node().scale, Vec2(0.75f));
    EXPECT_NEAR(piece.node().size().x, 20 / 0.75f, 1e-4);

    piece.updateSize(4, {100, 60});
    for (const Block* block : piece.blocks) EXPECT_EQ(block->node().size(), Vec2(4, 4));
    EXPECT_EQ(piece.node().size(), Vec2(200, 120));
}

TEST_F(CanvasPieceTest, ShowsACollectableAndAStarOnlyOnAnActiveBlock) {
    deal(ell);
    // The smaller second deal leaves blocks[1] allocated but inactive, which gives the test a
    // spare block.
    deal(IntMatrix(1, 1, 1));
    const Sprite star = Sprite::fromBitmap(Bitmap({2, 2}));
    const auto alphaOf = [](const Block& block, const char* layer) {
        return block.node().find(layer)->get<Image>()->color.a;
    };
    Block& used = *piece.blocks[0];
    Block& spare = *piece.blocks[1];

    used.SetClassicCollectable(star);
    spare.SetClassicCollectable(star);
    EXPECT_EQ(alphaOf(used, "star"), 1);
    // Setting a sprite shows it only on an active block, while the Show call further down makes
    // the layer visible even on the spare one.
    EXPECT_EQ(alphaOf(spare, "star"), 0);
    used.SetClassicCollectable({});
    EXPECT_EQ(alphaOf(used, "star"), 0);
    spare.ShowClassicCollectable();
    EXPECT_EQ(alphaOf(spare, "star"), 1);

    used.SetCollectable(star);
    EXPECT_EQ(alphaOf(used, "collectable"), 1);
    EXPECT_EQ(used.node().find("collectable")->get<Image>()->sprite, star);
    used.SetCollectable({});
    EXPECT_EQ(alphaOf(used, "collectable"), 0);
    used.ShowCollectable();
    EXPECT_EQ(alphaOf(used, "collectable"), 1);

    // A new deal hides them all again.
    deal(IntMatrix(1, 1, 1));
    EXPECT_EQ(alphaOf(used, "collectable"), 0);
    EXPECT_EQ(alphaOf(spare, "star"), 0);
}

TEST_F(CanvasPieceTest, ATurnedPieceThatIsNotPlacedTurnsBack) {
    // The count is reduced by the number of distinct turns of the shape: 7 leaves 0 for the
    // square, 1 for the bar, which repeats after 2, and 3 for the ell, which repeats after 4.
    for (const auto& [shape, turns] : {std::pair{IntMatrix(2, 2, 1), 0}, {IntMatrix(1, 4, 1), 1}, {ell, 3}}) {
        deal(shape);
        piece.rotateCount = 7;
        EXPECT_EQ(piece.getRotateCount(), turns);
    }

    piece.EnableRotation();
    piece.RotateShapeMatrix90CW();
    // The turn is clockwise for the matrix as it is written, with its first row on top.
    EXPECT_EQ(piece.shapeMatrix, (IntMatrix{{1, 1}, {0, 1}, {0, 1}}));
    piece.RotateShapeMatrix90CCW();
    EXPECT_EQ(piece.shapeMatrix, ell);

    piece.RotateShapeMatrix90CW();
    piece.rotateCount = 1;
    // The piece was not placed, so the one turn in rotateCount is undone. Input stays off until
    // that animation ends.
    piece.DisableRotation(false);
    EXPECT_TRUE(piece.inputsDisabled);
    runSeconds(0.2);
    EXPECT_FALSE(piece.inputsDisabled);
    EXPECT_EQ(piece.shapeMatrix, ell);
    EXPECT_EQ(piece.node().rotation, 0);
}

TEST_F(CanvasPieceTest, AboutEveryOtherTurnHasOneStarWhileStarsAreOn) {
    auto& stars = scenes().create("stars").add<StarsManager>();
    const auto starredCells = [&stars] {
        std::multiset<int> cells;
        for (int turn = 0; turn < 200; ++turn) {
            stars.PrepareNewTurn();
            // An empty shape gets no star and does not use up the turn. The first real shape
            // settles it, with or without a star, so a second one in the same turn gets none.
            EXPECT_EQ(stars.ShouldAssignStar({}), -1);
            if (const int cell = stars.ShouldAssignStar(ell); cell >= 0) cells.insert(cell);
            EXPECT_EQ(stars.ShouldAssignStar(ell), -1);
        }
        return cells;
    };
    EXPECT_TRUE(starredCells().empty());

    StarsManager::EnableStars(true);
    const std::multiset<int> cells = starredCells();
    // With an even chance, 200 turns deviate by about 7 from 100, so 25 leaves ample room for
    // luck.
    EXPECT_NEAR(cells.size(), 100, 25);
    // The ell's four blocks are also the first four cells in row order, and each of them must come
    // up.
    EXPECT_EQ(std::set(cells.begin(), cells.end()), (std::set{0, 1, 2, 3}));

    StarsManager::AddStarsCollected(3);
    StarsManager::AddStarsCollected(3);
    EXPECT_EQ(StarsManager::GetTotalStars(), 6);
}

}  // namespace
}  // namespace pellora
