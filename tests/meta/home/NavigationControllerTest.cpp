/*
 * Checks the two ways of moving panels: a NavigationController that remembers the current panel
 * and swaps it for the next, and static calls that slide one named panel in or out. Panels are
 * found by node name, so each test creates the nodes first. Position is the evidence, with x =
 * 1600 for a panel that is out of view.
 */
#include "engine/gfx/Text.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Animator.h"
#include "meta/home/NavigationController.h"
#include "support/EngineTest.h"

namespace pellora {
namespace {

using NavigationControllerTest = EngineTest;

TEST_F(NavigationControllerTest, EachNewPanelTakesThePlaceOfTheLast) {
    const Node& menu = scenes().createPersistent("Menu");
    const Node& levels = scenes().createPersistent("Levels");
    const Node& loader = scenes().createPersistent("LoaderPanel");
    // Its name also ends in "Loader", yet asking for "Loader" below has to move "LoaderPanel".
    scenes().createPersistent("FPLoader");
    NavigationController navigator;
    navigator.topBanner = scenes().createPersistent("Banner");
    const Text& title = navigator.topBanner->addChild("title").add<Text>();

    navigator.overlayPanelToNavigate("Menu", "MENU");
    // The first panel is in place at once, with no time run; the next one is given two seconds to
    // push it out.
    EXPECT_EQ(menu.localPosition(), Vec2(0, -75));

    navigator.overlayPanelToNavigate("Levels", "LEVELS");
    runSeconds(2);
    EXPECT_EQ(menu.localPosition().x, 1600);
    EXPECT_EQ(levels.localPosition(), Vec2(0, -75));
    EXPECT_EQ(title.text(), "LEVELS");
    EXPECT_EQ(navigator.topBanner->localPosition().y, 960);

    navigator.navigateFromSide("Loader", "");
    runSeconds(2);
    EXPECT_EQ(loader.localPosition(), Vec2(0, -75));
    EXPECT_EQ(levels.localPosition().x, 1600);
    // A name without a node is reported by an exception instead of leaving the screen empty.
    EXPECT_THROW(navigator.navigateFromSide("Nowhere", ""), std::invalid_argument);
}

TEST_F(NavigationControllerTest, APanelSlidesInFromTheRightAndTheLoaderStartsAndStops) {
    const Node& menu = scenes().createPersistent("Menu");
    Node& loader = scenes().createPersistent("Loader");
    auto& spinner = loader.add<Animator>();
    spinner.define("Start");
    spinner.define("Stop");

    NavigationController::BringOnTop("Menu");
    // The start position is set at once and the slide follows, done within 1.1 seconds by default.
    EXPECT_EQ(menu.localPosition(), Vec2(1600, 0));
    runSeconds(1.1);
    EXPECT_EQ(menu.localPosition(), Vec2(0, 0));
    NavigationController::RemoveFromTop("Menu");
    runSeconds(0.3);
    EXPECT_EQ(menu.localPosition().x, 1600);

    // Duration and height can be given: half a second, at y = 300. The height is kept during the
    // slide.
    NavigationController::BringOnTop("Loader", 0.5f, 300);
    EXPECT_EQ(loader.localPosition(), Vec2(1600, 300));
    EXPECT_EQ(spinner.state(), "Start");
    runSeconds(0.6);
    EXPECT_EQ(loader.localPosition(), Vec2(0, 300));
    NavigationController::RemoveFromTop("Loader", 0.1f);
    // The loader's spinner changes state with the call itself, not when the slide ends.
    EXPECT_EQ(spinner.state(), "Stop");
    runSeconds(0.2);
    EXPECT_EQ(loader.localPosition().x, 1600);
}

}  // namespace
}  // namespace pellora
