/*
 * Draws small scenes and checks single pixels or whole pictures against expected colours. Most
 * tests put nodes on a shared stage, call shoot to fill the shot, and read it through at, which
 * counts from the centre with y upwards. Sample points often sit one pixel either side of an edge,
 * so changing a size means working them out again. Graphics left enabled stay in later shots of
 * the same test.
 */
#include "engine/gfx/CellGrid.h"
#include "engine/gfx/Image.h"
#include "engine/gfx/Particles.h"
#include "engine/gfx/QuadBatch.h"
#include "engine/gfx/Shape.h"
#include "support/DrawingTest.h"

namespace pellora {
namespace {

using Graphics = DrawingTest;

/// White, 40 by 20, with a red square of 5 in its top left corner.
Sprite marked() {
    return Sprite::fromSvg(
        "<svg viewBox='0 0 40 20'><rect width='40' height='20' fill='#fff'/>"
        "<rect width='5' height='5' fill='#f00'/></svg>");
}

TEST_F(Graphics, TheWorldIsLetterboxedBetweenItsCanvases) {
    camera().background = blue;
    scenes().createPersistent("world").sized(2, 2).at(0, 1).add<Shape>(red, 0.2f);
    box(100, 100).add<Image>(green);

    // At 192 pixels high a 9:16 view is 108 wide, leaving bars of (300 - 108) / 2 = 96 pixels.
    // Pixel 95 is therefore black and 96 shows the world.
    const Bitmap wide = captureScreen({300, 192});
    EXPECT_TRUE(looksLike(wide.at(95, 96), black));
    EXPECT_TRUE(looksLike(wide.at(96, 96), blue));
    EXPECT_TRUE(looksLike(wide.at(150, 70), red));
    // The red square reaches down to the centre, so here it overlaps the green image, and the
    // canvas must win.
    EXPECT_TRUE(looksLike(wide.at(150, 94), green));
    EXPECT_TRUE(looksLike(wide.at(150, 120), blue));
}

TEST_F(Graphics, GroupAlphaAndMasksReachTheChildren) {
    Node& group = box(100, 100);
    group.masks = true;
    group.alpha = 0.5f;
    group.addChild("large").sized(300, 300).add<Shape>(red, 20);
    shoot();
    // The mask is 100 wide, so its last pixel to the right is 49. Half alpha over black gives half
    // the red.
    EXPECT_TRUE(looksLike(at(49, 0), red.shaded(0.5f)));
    EXPECT_TRUE(looksLike(at(50, 0), black));
}

TEST_F(Graphics, ACapturedNodeMayBeCoveredOrOffTheScreen) {
    stage.at(5000, 0).add<Image>(red);
    // Covers the whole view, but is not a child of the captured node and so must not appear.
    canvas.addChild("cover").sized(20000, 2000).add<Image>(green);
    shoot();
    EXPECT_EQ(shot, Bitmap({side, side}, Pixel::from(red)));
}

TEST_F(Graphics, AShapeHasRoundCornersABorderAndAGradient) {
    // The corner circles are centred at (50, 50) and its mirrors. Point (95, 95) is about 64 from
    // there, outside the radius of 50, while (81, 81) is about 44, within the border between 40
    // and 50. Height 50 is a quarter of the way down, hence the mix of 0.25.
    box(200, 200).add<Shape>(ShapeStyle{50, red, blue, 10, green});
    shoot();
    EXPECT_TRUE(looksLike(at(95, 95), black));
    EXPECT_TRUE(looksLike(at(-100, 0), green));
    EXPECT_TRUE(looksLike(at(81, 81), green));
    EXPECT_TRUE(looksLike(at(0, 50), mix(red, blue, 0.25f)));
    // Looks for a partly covered border pixel: some green, but neither full nor mixed with another
    // colour.
    EXPECT_TRUE(std::ranges::any_of(shot.pixels(), [](Pixel p) {
        return p.r + p.b == 0 && p.g > 60 && p.g < 200;
    })) << "the edge is not smoothed";
}

TEST_F(Graphics, ALargePlainShapeIsDrawnInPiecesWithoutSeams) {
    Node& mask = box(300, 380);
    mask.masks = true;
    const Color fill = red.withAlpha(0.5f);
    // The odd width and half-unit radius and border put edges between pixels, where joins between
    // pieces would show most easily. Half alpha would reveal an overlap as well as a gap.
    auto& shape =
        mask.addChild("shape").sized(281, 250).add<Shape>(ShapeStyle{40.5f, fill, fill, 6.5f, green});
    // At 0 the shape fits the mask's width. At 30 its right side is clipped and at -120 its left.
    for (const float x : {0.0f, 30.0f, -120.0f}) {
        shape.node().at(x, 0);
        // Undoes the faint gradient from the previous round, which would otherwise keep the shape
        // from being drawn in pieces.
        shape.fillBottom = fill;
        shoot();
        const Bitmap inPieces = shot;
        // A gradient, however faint, has it rasterised whole.
        shape.fillBottom.b = 1e-6f;
        shoot();
        EXPECT_TRUE(std::ranges::equal(inPieces.pixels(), shot.pixels(), [](Pixel a, Pixel b) -> bool {
            return looksLike(a, b.color());
        })) << x;
    }
}

TEST_F(Graphics, FillsRunFromTheLeftOrClockwiseFromTheTop) {
    struct Case {
        FillMethod method;
        float amount;
        /// Clockwise from the top right.
        std::array<bool, 4> quarters;
    };
    // Half a horizontal fill lights the two left quarters, which come third and fourth in
    // clockwise order. An amount of 7 must act like a full fill.
    const Case cases[] = {
        {FillMethod::Horizontal, 0, {false, false, false, false}},
        {FillMethod::Horizontal, 0.5f, {false, false, true, true}},
        {FillMethod::Radial, 0.25f, {true, false, false, false}},
        {FillMethod::Radial, 0.75f, {true, true, true, false}},
        {FillMethod::Radial, 7, {true, true, true, true}},
    };
    const auto check = [&](auto& graphic) {
        for (const Case& test : cases) {
            graphic.fillMethod = test.method;
            graphic.fillAmount = test.amount;
            shoot();
            // Reads green because both white and the marked sprite have it at these points. The
            // sprite's red corner lies further out.
            const std::array lit{at(40, 40).g > 0, at(40, -40).g > 0, at(-40, -40).g > 0, at(-40, 40).g > 0};
            EXPECT_EQ(lit, test.quarters) << test.amount;
        }
        // The next graphic takes the same place, and this one would show through its unfilled
        // parts.
        graphic.setEnabled(false);
    };
    check(box(200, 200).add<Image>(marked()));
    check(box(200, 200).add<Image>(white));
    check(box(200, 200).add<Shape>(white, 30));
}

TEST_F(Graphics, ASpriteIsSharpWhenStretchedFittedSlicedOrTinted) {
    Image& image = box(400, 400).add<Image>(marked());
    shoot();
    // Stretching to 400 by 400 makes the mark 50 wide and 100 high, so it ends at x = -150 and y =
    // 100.
    EXPECT_TRUE(looksLike(at(-151, 101), red));
    EXPECT_TRUE(looksLike(at(-149, 101), white));

    // The 2:1 sprite now fills 400 by 200, so its top edge is at 100.
    image.keepAspect = true;
    image.color = green;
    shoot();
    EXPECT_TRUE(looksLike(at(0, 99), green));
    EXPECT_TRUE(looksLike(at(0, 100), black));

    image.setEnabled(false);
    // Corners of 5 at a border scale of 2 stay 10 units square however far the middle stretches,
    // so the mark covers x from -200 to -190 and y from 190 to 200.
    box(400, 400).add<Image>(marked().sliced(Insets::all(5))).borderScale = 2;
    shoot();
    EXPECT_TRUE(looksLike(at(-191, 190), red));
    EXPECT_TRUE(looksLike(at(-190, 190), white));
    EXPECT_TRUE(looksLike(at(-191, 189), white));
}

TEST_F(Graphics, SpritesTurnAndMirrorWithTheirNode) {
    struct Case {
        Vec2 scale;
        float rotation;
        Vec2i mark;
    };
    // Unturned, the mark is 25 units square around (-88, 38). A quarter turn anticlockwise takes
    // that to (-38, -88), and a negative scale flips the sign of x or y.
    Node& node = box(200, 100).add<Image>(marked()).node();
    for (const Case& test :
         {Case{{1, 1}, 90, {-38, -88}}, {{-1, 1}, 0, {88, 38}}, {{1, -1}, 0, {-88, -38}}}) {
        node.scale = test.scale;
        node.rotation = test.rotation;
        shoot();
        EXPECT_TRUE(looksLike(at(test.mark.x, test.mark.y), red));
        EXPECT_TRUE(looksLike(at(-test.mark.x, -test.mark.y), white));
    }
}

TEST_F(Graphics, ASpriteThatHasStoppedGrowingIsDrawnAfresh) {
    Node& node = box(260, 130).add<Image>(marked()).node();
    // Kept across frames, because the picture it made for the smaller size is what the test is
    // about.
    Renderer renderer({side, side});
    renderer.drawOnly(stage, black);
    node.scale = Vec2(1.25f);
    // Serves as the sharp reference for the new size.
    shoot();

    renderer.drawOnly(stage, black);
    EXPECT_FALSE(renderer.readPixels() == shot) << "the smaller picture should stand in at first";
    // The scale holds still for these frames, after which the sprite must have been rasterised
    // again at its new size.
    for (int frame = 0; frame < 10; ++frame) renderer.drawOnly(stage, black);
    EXPECT_TRUE(renderer.readPixels() == shot);
}

TEST_F(Graphics, MissingArtIsReportedOnceAndLeavesTheSpriteEmpty) {
    // Two lookups of the same missing name, but one report: the failure has to be remembered.
    expectedExceptions = 1;
    EXPECT_TRUE(Sprite::art("no/such/picture").empty());
    EXPECT_EQ(Sprite::art("no/such/picture"), Sprite());
}

TEST_F(Graphics, QuadsMeetWithoutSeamsOrOverlapsAtAnyResolution) {
    constexpr int across = 37;
    // Dividing by 37 puts most quad edges between pixels. With half-transparent quads a gap would
    // let the background through and an overlap would come out stronger.
    constexpr float pitch = 1.0f * side / across;
    auto& batch = stage.add<QuadBatch>();
    for (int i = 0; i < across * across; ++i) {
        const Vec2 corner = Vec2(Vec2i{i % across, i / across}) * pitch - side / 2.0f;
        batch.quads.push_back({{corner, corner + pitch}, red.withAlpha(0.5f)});
    }
    for (const int pixels : {50, 111, 333, 640}) {
        const Bitmap drawn = captureNode(stage, Vec2i(pixels));
        EXPECT_TRUE(looksLike(drawn.at(0, 0), red.shaded(0.5f)));
        // The whole picture must be one flat colour, so a single seam pixel fails the test.
        EXPECT_TRUE(drawn == Bitmap(Vec2i(pixels), drawn.at(0, 0))) << pixels;
    }
}

TEST_F(Graphics, GridCellsAreCrispCountFromTheBottomAndMayShrink) {
    auto& grid = box(200, 200).add<CellGrid>(2, 2);
    grid.set(0, 0, red);
    grid.set(1, 0, green);
    // Half size in a cell of 100 leaves a 50 unit square from 25 to 75, so 25 is blue and 24 still
    // background.
    grid.set(1, 1, blue, 0.5f);
    // A translucent cell is laid over the grid's background.
    auto& laid = box(40, 40).at(-150, 150).add<CellGrid>(1, 1);
    laid.clear(black);
    laid.set(0, 0, green.withAlpha(0.5f));
    // A second grid of the same size must not show the first one's cells.
    box(20, 20).at(-150, 0).add<CellGrid>(2, 2).set(0, 0, white);

    // The second position pushes the grid over the screen's edge, and its visible cells must stay
    // on the same pixels relative to the grid.
    for (const int shift : {0, 160}) {
        SCOPED_TRACE(shift == 0 ? "whole" : "partly clipped");
        grid.node().at(shift, 0);
        shoot();
        EXPECT_TRUE(looksLike(at(shift - 1, -1), red));
        EXPECT_TRUE(looksLike(at(shift, -1), green));
        EXPECT_TRUE(looksLike(at(shift - 1, 0), black));
        EXPECT_TRUE(looksLike(at(shift + 25, 25), blue));
        EXPECT_TRUE(looksLike(at(shift + 24, 25), black));
        EXPECT_TRUE(looksLike(at(-155, -5), white));
        EXPECT_TRUE(looksLike(at(-150, 150), green.shaded(0.5f), 1));
        EXPECT_TRUE(looksLike(at(-168, 168), green.shaded(0.5f), 1));
    }
}

TEST_F(Graphics, ParticlesFlyFallAndDie) {
    // Equal minimum and maximum values and no spread take chance out of the flight. A handle is
    // used because the particles destroy themselves at the end.
    const Handle<Particles> sparks = box(0, 0).add<Particles>(ParticleStyle{.lifetime = {2, 2},
                                                                            .speed = {100, 100},
                                                                            .direction = 0,
                                                                            .spread = 0,
                                                                            .gravity = {0, -200},
                                                                            .size = {20, 20},
                                                                            .startColor = red,
                                                                            .endColor = blue});
    sparks->destroyWhenDone = true;
    sparks->burst(1);
    runSeconds(1);
    shoot();
    // After one second the spark has flown 100 to the right and fallen 200 / 2 = 100. Half its
    // life is over, so its colour is halfway.
    EXPECT_TRUE(looksLike(at(100, -100), mix(red, blue, 0.5f)));

    // Set before the burst's spark dies at two seconds, so the effect does not count as done. Ten
    // a second living two seconds each settle at 20.
    sparks->rate = 10;
    runSeconds(4);
    EXPECT_NEAR(sparks->count(), 20, 1);
    sparks->rate = 0;
    // Slightly longer than a lifetime, so the last spark has died and the handle must be empty.
    runSeconds(2.1);
    EXPECT_FALSE(sparks);
}

}  // namespace
}  // namespace pellora
