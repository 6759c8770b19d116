// Every play-through trusts support/Ui.h to see and reach no more than a player could.
#include <gmock/gmock.h>

#include "engine/UiTest.h"
#include "engine/time/Sequence.h"
#include "engine/ui/ScrollView.h"

namespace pellora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using UiSupportTest = UiTest;

// Slides in from x = -1200 by 10 a frame, so x rests at 0 from frame 120 on, while y swings by up
// to 12 for as long as the sequence runs. A wait for full stillness would never end.
Sequence slideInAndBob(Node& node) {
    for (int frame = 0;; ++frame) {
        const auto time = static_cast<float>(frame);
        node.at(std::min(0.0f, 10 * time - 1200), 12 * std::sin(time / 10));
        co_await nextFrame();
    }
}

TEST_F(UiSupportTest, SeesOnlyWhatAPlayerCould) {
    button(canvas, "shown", {0, 0});
    button(canvas, "off screen", {0, -3000});
    button(canvas, "faded", {0, 300}).node().alpha = 0.01f;
    button(canvas, "switched off", {0, 600}).setInteractable(false);
    Node& window = box(canvas, "window", {0, -300});
    window.masks = true;
    // Shifted by 300 from a window that is as wide as the button, 200, so no part of it lies
    // inside the mask.
    button(window, "clipped", {300, 0});
    EXPECT_THAT(visibleTexts(), ElementsAre("shown", "switched off"));
    EXPECT_THAT(tappableControls(), ElementsAre("shown"));
    EXPECT_THROW(tap("#clipped"), UiError);

    // A translucent backdrop takes the pointer but leaves what is behind it visible; only the
    // opaque one added later hides the texts too.
    backdrop(0.7f);
    EXPECT_TRUE(isVisible("#shown"));
    EXPECT_THAT(tappableControls(), IsEmpty());
    EXPECT_THROW(tap("shown"), UiError);
    backdrop(1);
    EXPECT_THAT(visibleTexts(), IsEmpty());
}

TEST_F(UiSupportTest, TapPrefersAnExactLabelAndWheelsToIt) {
    auto& view = box(canvas, "list", {0, 0}, {600, 600}).add<ScrollView>();
    // The content is far taller than the 600 of the view, so the button at -1500 starts out of
    // sight and has to be scrolled to before it can be tapped.
    view.content().sized(0, 4000);
    button(view.content(), "PLAY", {0, -1500});
    button(canvas, "PLAY AGAIN", {0, 600});

    // "PLAY" is also part of "PLAY AGAIN", which is in plain view, so the exact label has to win
    // over the easier target. "AGAIN" then shows that a part of a label is enough.
    tap("PLAY");
    tap("AGAIN");
    EXPECT_THAT(clicks, ElementsAre("PLAY", "PLAY AGAIN"));
}

TEST_F(UiSupportTest, WaitingOutlastsAnEntranceButNotABob) {
    Node& node = button(canvas, "play", {0, 0}).node();
    startSequence(node, slideInAndBob(node));
    waitFor("#play", 5);
    EXPECT_EQ(node.offset().x, 0);
    EXPECT_THROW(waitFor("missing", 1), UiError);
}

}  // namespace
}  // namespace pellora
