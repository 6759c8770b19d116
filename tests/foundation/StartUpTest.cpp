/*
 * Plays the start of the app from the splash to the home panel and on into the game and back, with
 * fakes in place of the services and the game. start() connects both fakes, defines the scenes and
 * loads the splash; the tests then let time run and check the shown scene and the calls the fakes
 * recorded. After a restart start() has to be called again, which also renews the `services` and
 * `game` pointers.
 */
#include <gmock/gmock.h>

#include "foundation/ports/GameHandoverPort.h"
#include "foundation/scenes/Panel.h"
#include "foundation/scenes/SplashScript.h"
#include "support/FoundationTest.h"
#include "support/Ui.h"

namespace pellora {
namespace {

using testing::ElementsAre;

// Notes the calls that matter for the hand-over and lets a test hold things up: `ready` keeps the
// splash waiting, and `cellsDone` stores the board's completion until the test runs it.
struct FakeGame : GameHandoverPort {
    bool isGameSetup() override { return ready; }
    void SetupGame() override {}
    void SetUpPieces() override { calls += "pieces "; }
    void Init() override { calls += "init "; }
    bool isVisualTutorialCompleted() override { return true; }
    void ChangeCellsStatus(Node&, bool, Action onComplete) override { cellsDone = std::move(onComplete); }

    bool ready = true;
    std::string calls;
    Action cellsDone;
};

class StartUpTest : public PlatformTest {
protected:
    void start(const char* country = UserProfile::unknownCountry) {
        // The fakes and the profile come before the scene is loaded, because the splash needs them
        // as soon as it runs.
        services = &connectPort<ServicesPort, FakeServices>();
        game = &connectPort<GameHandoverPort, FakeGame>();
        globals().userProfile = std::make_shared<UserProfile>();
        globals().userProfile->country = country;
        scenes().define("Splash", [](Node& scene) {
            addNamed<EventBusManager>(scene);
            addNamed<SceneLoadingManager>(scene);
            scene.addChild("Canvas").add<Canvas>().node().add<SplashScript>();
            addNamed<ScreensManager>(scene);
        });
        for (const SceneName name : {SceneName::Home, SceneName::GamePlay}) {
            // The name is captured by value, since the scene is built long after the loop has
            // ended.
            scenes().define(GetDescription(name), [name](Node& scene) {
                SceneParent& panel = addPanel(scene, name);
                panel.onEnableFunctions = {panel.node()};
                animatePanel(panel, [](float) {});
            });
        }
        scenes().loadNow("Splash");
    }

    FakeServices* services = nullptr;
    FakeGame* game = nullptr;
};

TEST_F(StartUpTest, TheBarRunsLongerWhileTheCountryIsUnknown) {
    for (const auto& [country, seconds] : {std::pair{UserProfile::unknownCountry, 4.5}, {"Norway", 3.0}}) {
        restart();
        start(country);
        runFrames(1);
        EXPECT_TRUE(showsText("00%"));
        EXPECT_THAT(services->calls, ElementsAre("appStartUp", "currentScene SPLASH"));
        ASSERT_TRUE(runUntil([] { return shownScene() == SceneName::Home; }));
        // Allows from the exact bar time up to 0.2 seconds more, so 4.5 to 4.7 while the country
        // is unknown and 3.0 to 3.2 for Norway. The clock is expected to count from the restart.
        EXPECT_NEAR(clocks().gameTime(), seconds + 0.1, 0.1);
        EXPECT_FALSE(scenes().isLoaded("Splash"));
    }
}

TEST_F(StartUpTest, TheSplashWaitsForTheSessionAndStopsForADeletedAccount) {
    start();
    // Set before the first frame runs. The bar still fills up to 100%, but the splash stays until
    // the game is set up.
    game->ready = false;
    runSeconds(10);
    EXPECT_TRUE(showsText("100%"));
    EXPECT_EQ(shownScene(), SceneName::Splash);

    platform::prefs().setInt("BlockingScreen", 100);
    restart();
    start();
    runSeconds(10);
    // A blocked account stops the start before anything is reported, so even "appStartUp" is
    // missing.
    EXPECT_THAT(services->calls, ElementsAre());
    EXPECT_EQ(shownScene(), SceneName::Splash);
}

TEST_F(StartUpTest, PlayHandsOverAfterTheSwitchAndLeavingWaitsForTheBoard) {
    start();
    ASSERT_TRUE(runUntil([] { return shownScene() == SceneName::Home; }));
    SceneLoadingManager::instance->OnPlayClick();
    ASSERT_TRUE(runUntil([] { return shownScene() == SceneName::GamePlay; }));
    EXPECT_TRUE(services->bannerShown);
    runSeconds(0.4);
    // The pieces are set up with the switch, but Init follows only between 0.4 and 0.5 seconds
    // later.
    EXPECT_EQ(game->calls, "pieces ");
    runSeconds(0.1);
    EXPECT_EQ(game->calls, "pieces init ");

    SceneLoadingManager::instance->LoadScene(SceneName::Home);
    // However long this takes, the scene must not change until the board reports that its cells
    // are done.
    runSeconds(2);
    EXPECT_EQ(shownScene(), SceneName::GamePlay);
    // The switch happens inside this call, which is why no frame is run before the checks.
    game->cellsDone();
    EXPECT_EQ(shownScene(), SceneName::Home);
    EXPECT_FALSE(services->bannerShown);
}

TEST_F(StartUpTest, TheDevelopersSwitchPicksTheScoring) {
    platform::prefs().setInt("DebugABTest", 2);
    SplashScript::DevValues();
    platform::prefs().setInt("DebugABTest", 5);
    SplashScript::DevValues();
    // Both checks come after the second call, so they describe the two settings applied in turn
    // and not each one alone.
    EXPECT_TRUE(globals().ZQMode);
    EXPECT_EQ(globals().pixelWeightage, 0.03f);
}

}  // namespace
}  // namespace pellora
