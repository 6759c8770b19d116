/*
 * Drags, flings and wheels a list of buttons and checks its offset, its scroll bar and which rows
 * get clicked. The offset is 0 at the top and grows as the content moves up. With 4000 of content
 * in a view of 1000 it ends at 3000. Tests that let go of a moving list call settle() before they
 * read where it came to rest.
 */
#include <gmock/gmock.h>

#include "engine/UiTest.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"

namespace pellora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Twenty rows of 200 in a view of 1000.
class ScrollViewTest : public UiTest {
protected:
    ScrollViewTest() {
        // The view member is set up before this body runs, although it is declared further down.
        // The frames at the end give the content its full height before a test scrolls.
        view.content().add<VerticalLayout>().fitContent = true;
        for (int i = 0; i < 20; ++i) button(view.content(), fmt::format("row {}", i), {0, 0}, {600, 200});
        runFrames(2);
    }

    void settle() {
        // A failed ASSERT leaves only this helper, so the calling test goes on after it.
        ASSERT_TRUE(runUntil([this] { return !view.moving(); }, 5));
    }

    ScrollView& view = box(canvas, "list", {0, 0}, {600, 1000}).add<ScrollView>();
};

TEST_F(ScrollViewTest, ADragTakesOverFromAButtonButAShakyTapDoesNot) {
    dragPointer(at(0, 0), at(0, 10));
    // The middle of the view is 500 below the top, inside row 2, which spans 400 to 600. A
    // movement of 10 is still a tap.
    EXPECT_THAT(clicks, ElementsAre("row 2"));
    EXPECT_EQ(view.offset(), 0);

    pressPointer(at(0, 0));
    movePointer(at(0, 300));
    // Holding still before the release takes the speed out, so the list stays at the 300 dragged
    // instead of gliding on.
    runSeconds(0.5);
    releasePointer();
    settle();
    EXPECT_NEAR(view.offset(), 300, 1);
    EXPECT_THAT(clicks, ElementsAre("row 2"));
}

TEST_F(ScrollViewTest, AFlingGlidesOnUntilATapStopsIt) {
    dragPointer(at(0, -300), at(0, 100));
    runFrames(10);
    // The finger covered only 400, so the rest is glide.
    EXPECT_GT(view.offset(), 600);

    tapAt(at(0, 0));
    EXPECT_FALSE(view.moving());
    EXPECT_THAT(clicks, IsEmpty());
}

TEST_F(ScrollViewTest, TheEndsStretchAndSpringBack) {
    dragPointer(at(0, 300), at(0, -100));
    // The finger pulled 400 past the top, but the list follows by less than 300.
    EXPECT_THAT(view.offset(), testing::AllOf(testing::Lt(-50), testing::Gt(-300)));
    settle();
    EXPECT_EQ(view.offset(), 0);

    view.setOffset(2500);
    dragPointer(at(0, -300), at(0, 100), 3);
    settle();
    EXPECT_EQ(view.offset(), 3000);

    view.content().children().back()->setActive(false);
    runFrames(1);
    settle();
    // Hiding a row leaves 3800 of content, so the old offset lies past the new end and is pulled
    // back to 2800.
    EXPECT_EQ(view.offset(), 2800);
}

TEST_F(ScrollViewTest, WheelBarAndEventFollowThePosition) {
    Node& thumb = box(canvas, "track", {320, 0}, {10, 1000}).addChild("thumb");
    view.setBar(thumb);
    int scrolls = 0;
    view.onScroll.add(canvas, [&] { ++scrolls; });

    movePointer(at(500, 0));
    turnWheel(-1);
    // 1 is the top and 0 the bottom. The pointer is outside the view here, so the wheel does
    // nothing.
    EXPECT_EQ(view.normalizedPosition(), 1);
    movePointer(at(0, 0));
    turnWheel(-100);
    runFrames(5);
    EXPECT_EQ(view.normalizedPosition(), 0);
    EXPECT_EQ(scrolls, 1);
    // The view shows a quarter of the content, so the thumb is a quarter of the track, 250, and
    // sits at its lower end.
    EXPECT_EQ(thumb.worldBounds(), (Rect{at(315, -500), at(325, -250)}));

    view.content().destroyChildren();
    runFrames(2);
    EXPECT_FALSE(thumb.activeSelf());
}

TEST_F(ScrollViewTest, ADragGoesToTheViewThatRunsItsWay) {
    auto& strip = box(view.content(), "strip", {0, 0}, {600, 200}).add<ScrollView>(Axis::Horizontal);
    // The third place is the middle of the view, where the drags below begin.
    strip.node().setSiblingIndex(2);
    strip.content().sized(2000, 0);
    runFrames(1);

    dragPointer(at(200, 0), at(-100, 0));
    EXPECT_GT(strip.offset(), 250);
    EXPECT_EQ(view.offset(), 0);
    strip.stopMovement();
    dragPointer(at(0, 0), at(0, 300));
    EXPECT_GT(view.offset(), 250);
}

}  // namespace
}  // namespace pellora
