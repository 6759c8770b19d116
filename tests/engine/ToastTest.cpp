/*
 * Shows a toast over various screens and checks where its box ends up. It usually stands about 260
 * above the bottom edge and moves up when it would cover an open dialog or something the player
 * presses. It stays where it is if that thing is hidden or fills the screen, or if no clear place
 * is left. Each test builds its screen and lays it out first, then calls shownToast() and compares
 * bounds in world coordinates.
 */
#include "engine/kit/Kit.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Layout.h"
#include "support/EngineTest.h"

namespace pellora {
namespace {

using namespace kit;

class ToastTest : public EngineTest {
protected:
    /// An open dialog with that much in it, whose middle is that far above the screen's middle.
    Node& openDialog(float height, float aboveMiddle = 0) {
        // Makes a new canvas on each call, so dialogs opened earlier in a test stay open beside
        // this one.
        Node& screen = scenes().create("screen").add<Canvas>().node();
        Node& box = dialog(screen, "QUESTION");
        box.addChild("filler").sized(100, height);
        box.at(0, aboveMiddle);
        // Laid out at once, so that the bounds are right before a frame has run.
        layoutNow(screen);
        return box;
    }

    static Rect shownToast() {
        toast("Your words cannot be sent: the game has no address for them.");
        // The one it replaced goes at the end of the frame.
        runFrames(1);
        return scenes().find("toast")->find("box")->worldBounds();
    }

    static bool overlap(const Rect& a, const Rect& b) { return !a.intersection(b).empty(); }
};

TEST_F(ToastTest, StandsLowUnlessThatWouldHideADialog) {
    const float usualBottom = shownToast().min.y;
    EXPECT_NEAR(usualBottom, 260, 1);

    // A small dialog in the middle leaves the usual place free.
    openDialog(400);
    EXPECT_NEAR(shownToast().min.y, usualBottom, 1);

    // A tall one reaching down to the usual place pushes it above the dialog.
    const Rect tall = openDialog(900, -150).worldBounds();
    // The filler alone reaches 450 + 150 = 600 below the screen's middle. The toast has to clear
    // the whole dialog and still end below the screen's top edge.
    const Rect lifted = shownToast();
    EXPECT_FALSE(overlap(lifted, tall));
    EXPECT_GT(lifted.min.y, tall.max.y);
    EXPECT_LE(lifted.max.y, screenSize().y);
}

TEST_F(ToastTest, StandsClearOfWhatAPlayerPressesButNotOfWhatIsHiddenOrFillsTheScreen) {
    struct Case {
        const char* what;
        Vec2 size;
        bool keepClear;
        bool covered;
        bool lifted;
    };
    const Case cases[] = {
        {"a button", {300, 100}, false, false, true},
        {"a tray that pieces are dragged from", {900, 200}, true, false, true},
        {"a button under a screen", {300, 100}, false, true, false},
        {"a list that fills the screen", {1000, 1500}, false, false, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        Node& screen = scenes().create("screen").add<Canvas>().node();
        // The place begins 280 above the bottom, just over the toast's usual lower edge at 260, so
        // a toast that does not move must overlap it.
        Node& place =
            screen.addChild("place").anchor(Anchor::Bottom).at(0, 280).sized(each.size.x, each.size.y);
        if (each.keepClear) {
            // The tray is no button, so this component is what asks for it to be kept clear.
            place.add<KeepClear>();
        } else {
            place.add<Button>();
        }
        // The cover is added after the place and so lies over it. It blocks the pointer, which
        // means the button below cannot be pressed.
        if (each.covered) screen.addChild("cover").stretch().add<Image>(Color::black()).blocksPointer = true;
        layoutNow(screen);

        const Rect shown = shownToast();
        // Checked both ways: a toast that is not lifted has to overlap the place, which shows that
        // it really stayed put.
        EXPECT_EQ(overlap(shown, place.worldBounds()), !each.lifted);
        if (each.lifted) {
            EXPECT_GT(shown.min.y, place.worldBounds().max.y);
        }
        screen.destroy();
        // The frame completes the destruction, so the next case does not meet this one's place.
        runFrames(1);
    }
}

TEST_F(ToastTest, KeepsItsPlaceWhereNoClearPlaceIsLeft) {
    openDialog(1750);
    // Such a tall dialog leaves no room above it, so the toast covers it at the usual height
    // rather than leave the screen.
    EXPECT_NEAR(shownToast().min.y, 260, 1);
}

TEST_F(ToastTest, IgnoresADialogThatIsFadedOrOffTheScreen) {
    // The alpha is set on the dialog's parent, so what counts is the fading a node inherits and
    // not just its own.
    openDialog(900, -150).parent()->alpha = 0;
    EXPECT_NEAR(shownToast().min.y, 260, 1);
    Node& away = openDialog(900, -150);
    // Moved far to the side, the dialog keeps its height on the screen, so only its sideways
    // position can rule it out.
    away.parent()->setLocalPosition({2000, 0});
    EXPECT_NEAR(shownToast().min.y, 260, 1);
}

}  // namespace
}  // namespace pellora
