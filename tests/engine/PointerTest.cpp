/*
 * Feeds pointer, key and back input to the engine and checks what the game and its buttons get to
 * see of it. Raw events go in through input() or through the fixture's pointer helpers, and
 * clicked buttons leave their names in clicks. The cases cover queued events, presses that leave a
 * button or are cut short, overlapping controls, and a capture that hides input from the game.
 */
#include <gmock/gmock.h>

#include "engine/UiTest.h"
#include "engine/ui/HitTest.h"

namespace pellora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PointerTest : public UiTest {
protected:
    /// The name of the button that a tap there clicks, or "".
    std::string clickAt(float x, float y) {
        // Emptied first, so that an old click cannot pass for the result of this tap.
        clicks.clear();
        tapAt(at(x, y));
        return clicks.empty() ? "" : clicks.back();
    }
};

TEST_F(PointerTest, EventsThatComeWithinOneFrameAreAllSeenInOrder) {
    input().feedPointerDown({10, 10});
    input().feedPointerUp({50, 50});
    input().feedKey(Key::Back);
    input().feedKey(Key::Back);
    input().feedKey(Key::M, true);

    std::vector<std::string> seen;
    for (int i = 0; i < 7; ++i) {
        runFrames(1);
        const Input& in = input();
        seen.push_back(fmt::format("{}{}{}{}{}{}", in.pointerPosition().x, in.pointerPressed() ? " down" : "",
                                   in.touchCount() == 1 ? " held" : "", in.pointerReleased() ? " up" : "",
                                   in.backPressed() ? " back" : "",
                                   in.keyPressed(Key::M, true) ? " ^M" : ""));
    }
    // Six frames are needed for five events, because a release at a new place is split in two: the
    // pointer first moves to 50 while held, then goes up there. Two Back presses stay two and are
    // not merged into one.
    EXPECT_THAT(seen, ElementsAre("10 down held", "50 held", "50 up", "50 back", "50 back", "50 ^M", "50"));
}

TEST_F(PointerTest, AButtonClicksOnlyWhenThePressEndsOnIt) {
    Button& ok = button(canvas, "ok", {0, 0});
    std::vector<bool> sunk;
    ok.onPressedChanged.add(canvas, [&](bool pressed) { sunk.push_back(pressed); });

    dragPointer(at(0, 0), at(400, 0));
    dragPointer(at(400, 0), at(0, 0));
    // Neither drag clicks: one starts on the button and ends outside, the other only ends on it.
    EXPECT_THAT(clicks, IsEmpty());

    pressPointer(at(0, 0));
    movePointer(at(400, 0));
    movePointer(at(50, 0));
    releasePointer();
    // The first drag gave the first true and false, the second gave nothing. The last four come
    // from pressing, sliding off, sliding back and letting go.
    EXPECT_THAT(sunk, ElementsAre(true, false, true, false, true, false));

    pressPointer(at(0, 98));
    // The button moves away by 12 under a resting pointer, near its edge. The press must still
    // count, which gives the second "ok".
    ok.node().at(0, -12);
    releasePointer();
    EXPECT_THAT(clicks, ElementsAre("ok", "ok"));
}

TEST_F(PointerTest, AnInterruptedPressLetsTheButtonUpWithoutAClick) {
    const std::function<void(Button&)> interruptions[] = {
        [](Button&) { engine().setFocused(false); },
        [](Button&) { engine().setPaused(true); },
        [](Button& held) { held.setInteractable(false); },
        [](Button& held) { held.node().setActive(false); },
        [this](Button&) { backdrop(0.5f); },
        [this](Button&) { input().capture(canvas.addChild("ad")); },
    };
    for (const auto& interrupt : interruptions) {
        Button& ok = button(canvas, "ok", {0, 0});
        pressPointer(at(0, 0));
        // Without a button that is really down, the checks after the interruption would prove
        // nothing.
        ASSERT_TRUE(ok.pressed());
        interrupt(ok);
        runFrames(1);
        releasePointer();
        EXPECT_FALSE(ok.pressed());
        EXPECT_FALSE(input().pointerHeld());
    }
    EXPECT_THAT(clicks, IsEmpty());
}

TEST_F(PointerTest, AButtonMayBeDestroyedWhilePressed) {
    Button& ok = button(canvas, "ok", {0, 0});
    // The handler destroys the node in the middle of its own press, so the later move and release
    // find no button to click.
    ok.onPointerDown.add(canvas, [&](const PointerEvent&) { ok.node().destroy(); });
    dragPointer(at(0, 0), at(10, 0));
    EXPECT_THAT(clicks, IsEmpty());
}

TEST_F(PointerTest, GroupsMasksAndSortOrderDecideWhoIsHit) {
    Button& under = button(canvas, "under", {0, 0});
    Node& group = box(canvas, "group", {0, 0}, {40, 40});
    button(group, "over", {0, 0});
    // The group is 40 wide and ends at x 20, but without a mask its child can be hit beyond that,
    // here at 50.
    EXPECT_EQ(clickAt(50, 0), "over");

    group.masks = true;
    EXPECT_EQ(clickAt(50, 0), "under");
    group.interactable = false;
    // A group that is not interactable still blocks: nothing is clicked, yet the pointer counts as
    // over a control. With blocksPointer off, or alpha at 0, the tap goes through to the button
    // below.
    EXPECT_EQ(clickAt(0, 0), "");
    EXPECT_TRUE(isPointerOverControl());
    group.blocksPointer = false;
    EXPECT_EQ(clickAt(0, 0), "under");
    group.blocksPointer = true;
    group.alpha = 0;
    EXPECT_EQ(clickAt(0, 0), "under");

    EXPECT_EQ(clickAt(400, 0), "");
    EXPECT_FALSE(isPointerOverControl());
    backdrop(0.5f);
    EXPECT_EQ(clickAt(0, 0), "");
    // This holds although the backdrop lies on top and takes the tap, so it asks about the node's
    // own area and not about who is hit.
    EXPECT_TRUE(isPointerOver(under.node()));
    under.node().sortOrder = Canvas::overWorld + 1;
    EXPECT_EQ(clickAt(0, 0), "under");
}

TEST_F(PointerTest, SmallControlsGetALargerTouchAreaButNotFromTheirNeighbours) {
    button(canvas, "dismiss", {0, 0}, {1080, 1920});
    button(canvas, "left", {0, 0}, {40, 40});
    button(canvas, "right", {70, 0}, {40, 40});

    // The left button ends at ±20, so this point is 40 outside it on both axes and still hits,
    // ahead of the big button that really contains it. At -70 it is 50 outside, which is too far.
    EXPECT_EQ(clickAt(-60, 60), "left");
    EXPECT_EQ(clickAt(15, 0), "left");
    // The gap runs from 20 to 50 and goes to the nearer button: 30 is 10 from the left one and 20
    // from the right, while 40 is the other way round.
    EXPECT_EQ(clickAt(30, 0), "left");
    EXPECT_EQ(clickAt(40, 0), "right");
    EXPECT_EQ(clickAt(-70, 0), "dismiss");
}

TEST_F(PointerTest, ACaptureKeepsInputFromTheGameUpToTheTapOrKeyThatEndsIt) {
    button(canvas, "game", {0, 0});
    Node& ad = canvas.addChild("ad");
    button(ad, "close", {300, 300}).onClick.add(canvas, [&] { input().releaseCapture(ad); });

    input().capture(ad);
    EXPECT_EQ(clickAt(0, 0), "");
    pressPointer(at(300, 300));
    EXPECT_FALSE(input().pointerPressed());
    EXPECT_EQ(input().touchCount(), 0);
    releasePointer();
    EXPECT_EQ(input().captor(), nullptr);
    // The tap that ends the capture stays hidden to its last event, or the game would see a
    // release without a press.
    EXPECT_FALSE(input().pointerReleased());

    // Here the Back key ends the capture through the callback, which removes the captor itself.
    // That first Back is hidden from the game and the next one gets through.
    input().capture(ad, [&] { ad.setActive(false).destroy(); });
    pressBack();
    EXPECT_FALSE(input().backPressed());
    pressBack();
    EXPECT_TRUE(input().backPressed());
    EXPECT_EQ(clickAt(0, 0), "game");
    EXPECT_TRUE(input().pointerReleased());
}

}  // namespace
}  // namespace pellora
