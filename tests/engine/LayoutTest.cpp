/*
 * Runs the column, row and grid layouts on boxes of known size and compares the results with sums
 * worked out by hand. Positions count from the parent's centre with y upwards. Sizes are read
 * after a frame, or after layoutNow, which lays out a tree without one.
 */
#include "engine/UiTest.h"
#include "engine/ui/Layout.h"

namespace pellora {
namespace {

using LayoutTest = UiTest;

TEST_F(LayoutTest, AColumnFitsItsActiveChildren) {
    Node& node = box(canvas, "column", {0, 0}, {400, 0});
    auto& column = node.add<VerticalLayout>(10.0f);
    column.padding = {.left = 20, .top = 30};
    column.childAlignment = Anchor::TopLeft;
    column.fitContent = true;
    Node& first = box(node, "first", {0, 0}, {100, 100});
    box(node, "hidden", {0, 0}).setActive(false);
    box(node, "badge", {0, 0}).add<LayoutItem>().ignored = true;
    Node& second = box(node, "second", {0, 0}, {200, 60}).anchor(Anchor::BottomRight);

    runFrames(1);
    // The height is 30 + 100 + 10 + 60 = 200: the inactive and the ignored box take neither room
    // nor spacing. The second box lands at x -200 + 20 + 100 = -80, so the column overrides its
    // own BottomRight anchor.
    EXPECT_EQ(node.size(), Vec2(400, 200));
    EXPECT_EQ(first.localPosition(), Vec2(-130, 20));
    EXPECT_EQ(second.localPosition(), Vec2(-80, -70));
}

TEST_F(LayoutTest, ARowSharesItsSpareRoomByWeight) {
    Node& node = box(canvas, "row", {0, 0}, {520, 80});
    node.add<HorizontalLayout>(10.0f).expandHeight = true;
    box(node, "fixed", {0, 0}, {100, 10});
    box(node, "narrow", {0, 0}).add<LayoutItem>(1.0f);
    Node& wide = box(node, "wide", {0, 0}).add<LayoutItem>(3.0f).node();

    layoutNow(node);
    // Two gaps of 10 and the fixed 100 leave 400 of the 520, shared 1 to 3, so this one gets 300.
    EXPECT_EQ(wide.size(), Vec2(300, 80));
    EXPECT_EQ(wide.localPosition(), Vec2(110, 0));
}

TEST_F(LayoutTest, AGridTakesAsManyColumnsAsFit) {
    Node& node = box(canvas, "grid", {0, 0}, {320, 0});
    node.add<GridLayout>(Vec2(100, 50), Vec2(10, 20)).fitContent = true;
    for (int i = 0; i < 4; ++i) node.addChild("cell");

    layoutNow(node);
    // Three cells and two gaps need exactly 320, so an exact fit must still count as three
    // columns.
    EXPECT_EQ(node.size(), Vec2(320, 120));
    EXPECT_EQ(node.children()[2]->localPosition(), Vec2(110, 35));
    EXPECT_EQ(node.children()[3]->localPosition(), Vec2(-110, -35));
}

TEST_F(LayoutTest, OnePassHandsWidthsDownAndHeightsUp) {
    Node& outer = box(canvas, "outer", {0, 0}, {300, 0}).setActive(false);
    Node& inner = outer.addChild("inner");
    for (Node* node : {&outer, &inner}) {
        auto& column = node->add<VerticalLayout>();
        column.expandWidth = column.fitContent = true;
    }
    auto& text = inner.addChild("text").add<Text>("a good many words that need several lines");
    text.node().add<FitText>();

    // The tree is inactive and gets a single pass, yet the text's wrapped height must already
    // reach the outer column.
    layoutNow(outer);
    EXPECT_GT(text.lineCount(), 2);
    EXPECT_EQ(text.fittedFontSize(), text.fontSize);
    EXPECT_EQ(outer.size().y, text.preferredSize(300).y);
}

}  // namespace
}  // namespace pellora
