/*
 * Pushes, pops and reorders fake screens on the screen stack and checks which of them are in view,
 * how often their hooks ran and what happens to the banner. A screen's x tells its state: 0 is in
 * view and 1200 is parked beside the canvas. Both opening and closing take time, so tests let some
 * pass before they read positions. The fakes count inits, clean-ups and back keys, which also
 * tells a reused screen from a newly made one.
 */
#include <gmock/gmock.h>

#include "foundation/screens/BlockingScreen.h"
#include "support/FoundationTest.h"
#include "support/Ui.h"

namespace pellora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Type = ScreenType;

class ScreenStackTest : public FoundationTest {
protected:
    // Three full screens and the PauseScreen, which acts as a small one: it leaves the screen
    // beneath it in view.
    ScreenStackTest() {
        for (const Type type : {Type::Settings, Type::ShopManager, Type::LeaderBoard}) {
            addScreen(fullScreen<FakeScreen>(type));
        }
        fakeScreen(Type::PauseScreen);
        runSeconds(0.2);
    }

    // The second lets the slide end, so xOf() can be compared with exact values afterwards.
    static void push(Type type) {
        screens().pushScreen(type, {});
        runSeconds(1);
    }
    float xOf(Type type) const { return screenOf(type).node().localPosition().x; }
};

TEST_F(ScreenStackTest, AScreenShowsExactlyWhenEveryScreenAboveItIsSmall) {
    for (const Type type : {Type::Settings, Type::ShopManager, Type::LeaderBoard, Type::PauseScreen})
        push(type);
    // The small screen on top leaves the LeaderBoard in view, and the LeaderBoard, being full,
    // sends the ShopManager beneath it aside.
    EXPECT_EQ(xOf(Type::PauseScreen), 0);
    EXPECT_EQ(xOf(Type::LeaderBoard), 0);
    EXPECT_EQ(xOf(Type::ShopManager), 1200);

    // Taken out from the middle of the stack. With only the small screen left above it, the
    // ShopManager has to come back by itself, while Settings stays hidden under the ShopManager.
    screens().popScreen(Type::LeaderBoard);
    runSeconds(0.25);
    EXPECT_THAT(screens().stackedScreens(),
                ElementsAre(Type::Settings, Type::ShopManager, Type::PauseScreen));
    EXPECT_EQ(xOf(Type::LeaderBoard), 1200);
    EXPECT_EQ(xOf(Type::ShopManager), 0);
    EXPECT_EQ(xOf(Type::Settings), 1200);
    EXPECT_EQ(screenOf(Type::LeaderBoard).cleanUps, 1);
}

TEST_F(ScreenStackTest, PushingAStackedScreenMovesItToTheTop) {
    for (const Type type : {Type::Settings, Type::PauseScreen, Type::Settings}) push(type);
    EXPECT_THAT(screens().stackedScreens(), ElementsAre(Type::PauseScreen, Type::Settings));
    // Moving up a screen that is already open initialises it again, and the stack still holds it
    // only once.
    EXPECT_EQ(screenOf(Type::Settings).inits, 2);
}

TEST_F(ScreenStackTest, TheBackKeyGoesToTheTopScreenUnlessTheStackIsLocked) {
    // With an empty stack the key must simply do nothing.
    pressBack();
    push(Type::Settings);
    push(Type::PauseScreen);
    pressBack();
    // The lock holds off the back key, the pop and the push that follow: PauseScreen stays on top
    // with the one key it got before.
    screens().isScreenLocked = true;
    pressBack();
    screens().popScreen(Type::PauseScreen);
    push(Type::ShopManager);
    EXPECT_EQ(screenOf(Type::PauseScreen).backKeys, 1);
    EXPECT_EQ(screenOf(Type::Settings).backKeys, 0);
    EXPECT_EQ(screens().GetCurrentScreenType(), Type::PauseScreen);
}

TEST_F(ScreenStackTest, DelayedDestructionSparesAScreenThatIsOpenAgain) {
    addScreen(destroyedAfterPop(smallScreen<FakeScreen>(Type::VideoAd)));
    push(Type::VideoAd);
    const Handle<FakeScreen> first = screenOf(Type::VideoAd);
    screens().popScreen(Type::VideoAd);
    // Pushed again at once, while the destruction set off by the pop is still pending. That has to
    // be called off, or the open screen would vanish a moment later.
    push(Type::VideoAd);
    EXPECT_TRUE(first);

    screens().popScreen(Type::VideoAd);
    runSeconds(0.35);
    // The handle doesn't keep the screen alive, so it turns false when the screen is destroyed.
    // The single init afterwards belongs to a new one.
    EXPECT_FALSE(first);
    push(Type::VideoAd);
    EXPECT_EQ(screenOf(Type::VideoAd).inits, 1);
}

TEST_F(ScreenStackTest, ScreensFollowTheCanvasAndLeaveTheStackWithTheirScene) {
    // Opened and closed once beforehand, so that a screen already exists on the old canvas when
    // the canvas changes.
    push(Type::Settings);
    screens().popScreen(Type::Settings);
    Node& other = scenes().loadNow("Splash").addChild("other").add<Canvas>().node();
    screens().SetCanvas(other);
    push(Type::Settings);
    EXPECT_TRUE(other.find("Settings"));

    // The open screen dies with its scene and must leave no dead entry in the stack. The next push
    // makes a new one, hence the single init.
    scenes().unload("Splash");
    runFrames(2);
    EXPECT_EQ(screens().stackCount(), 0);
    push(Type::Settings);
    EXPECT_EQ(screenOf(Type::Settings).inits, 1);
}

TEST_F(ScreenStackTest, AScreenWithoutATemplateIsLoggedAndNotPushed) {
    std::string log;
    // Collects every log line from here on. It is declared after `log`, which it writes to, and so
    // is gone before the string is.
    const LogListener listener([&](LogLevel, std::string_view text) { (log += text) += '\n'; });
    push(Type::GDPRScreen);
    // Compared as a whole, so this comes before the calls below add their own output.
    EXPECT_EQ(log, "No Prefab set for screen: GDPRScreen\n");
    EXPECT_EQ(screens().stackCount(), 0);

    push(Type::LeaderBoard);
    // The text expected below has the stack listing directly followed by a generated line, so the
    // order of these calls matters.
    screens().showStackContents();
    screens().testCodeGenerate2();
    screens().testCodeGenerate1();
    EXPECT_THAT(log, HasSubstr("Index 0  = LeaderBoard\nnew PrefabClass( ScreenType.Settings, null),\n"));
    EXPECT_THAT(log, HasSubstr("{ScreenType.Loader, \"Loader\"},"));
    EXPECT_EQ(screens().prefabsclass.size(), 25u);
}

// A type of its own, because the node is expected to take the name of the class in place of
// "unnamed".
class LeaderBoardScreen : public FakeScreen {};

TEST_F(ScreenStackTest, AScreenOfTheFirstSceneNeedsNoTemplateAndKeepsClearOfTheNotch) {
    // The fixture's manager has to go first. The new one must start when the board is already on
    // the canvas, so that it finds it there and parks it at 1200.
    screens().node().destroy();
    runFrames(1);
    const auto& board = canvas->addChild("unnamed").stretch().add<LeaderBoardScreen>();
    scenes().create("screens").add<ScreensManager>().isSetScreenSize = true;
    EXPECT_EQ(board.node().name, "LeaderBoardScreen");
    EXPECT_EQ(board.node().localPosition().x, 1200);

    push(Type::LeaderBoard);
    EXPECT_EQ(board.inits, 1);
    EXPECT_EQ(board.node().localPosition().x, 0);
    // With isSetScreenSize on, an opened screen gives up 75 units of the canvas height.
    EXPECT_EQ(board.node().size().y, Canvas::height() - 75);
}

TEST_F(ScreenStackTest, AHiddenBannerStaysHiddenUntilTheStackIsEmpty) {
    EXPECT_TRUE(services().bannerShown);
    push(Type::PauseScreen);
    EXPECT_TRUE(services().bannerShown);
    push(Type::ShopManager);
    EXPECT_FALSE(services().bannerShown);
    screens().popScreen(Type::ShopManager);
    // The full screen is gone, but the small one is still open, so the banner stays down. It
    // returns only with the last pop.
    EXPECT_FALSE(services().bannerShown);
    screens().popScreen(Type::PauseScreen);
    EXPECT_TRUE(services().bannerShown);

    showPanel(SceneName::Home);
    screens().updateAds();
    EXPECT_FALSE(services().bannerShown);
    showPanel(SceneName::GamePlay);
    // For a player without ads, a banner that reports itself loaded must not be shown, even during
    // play.
    profile().isAddFree = Status::YES;
    EventBusManager::publishEvent(EvtType::OnBannerLoaded);
    EXPECT_FALSE(services().bannerShown);
}

TEST_F(ScreenStackTest, ABannerThatNobodyAskedForIsTakenDown) {
    screens().onBannerLoaded();
    EXPECT_TRUE(services().bannerShown) << "asked for during play";

    showPanel(SceneName::Home);
    screens().updateAds();
    // Set by hand to act as a banner that arrives after play was left; onBannerLoaded() has to
    // take it down again.
    services().bannerShown = true;  // a late answer to the request
    screens().onBannerLoaded();
    EXPECT_FALSE(services().bannerShown);
}

TEST_F(ScreenStackTest, TheLineUpAidCopiesEachTemplateToTheRightWithoutRegisteringIt) {
    // The return type is spelled out because a lambda would otherwise return a copy of the node
    // and not the node itself.
    const auto named = [](const char* name) {
        return [name](Node& parent) -> Node& { return parent.addChild(name); };
    };
    // The entry in the middle has no template. It is skipped without leaving a gap, so the second
    // copy stands at 2400 and not at 3600.
    screens().prefabsclass = {{.type = Type::Settings, .obj = named("first")},
                              {.type = Type::Loader},
                              {.type = Type::ShopManager, .obj = named("second")}};
    screens().CreateAllScreens();
    ASSERT_NE(canvas->find("first"), nullptr);
    ASSERT_NE(canvas->find("second"), nullptr);
    EXPECT_EQ(canvas->find("first")->localPosition(), Vec2(1200, 0));
    EXPECT_EQ(canvas->find("second")->localPosition(), Vec2(2400, 0));
    EXPECT_EQ(screens().stackCount(), 0);
}

TEST_F(ScreenStackTest, TheBlockingScreenIsShownOnceAndLeavesTheApp) {
    screens().blockingPrefab = templateOf<BlockingScreen>("blocking");
    screens().showGameBlockScreen();
    // Asking twice must not stack a second blocking screen on the first.
    screens().showGameBlockScreen();
    runFrames(1);
    EXPECT_EQ(canvas->getAllInChildren<BlockingScreen>().size(), 1u);
    EXPECT_TRUE(showsText("deleted permanently"));
    tap("OK");
    EXPECT_TRUE(engine().quitRequested());
    // The block is remembered beyond the running app, so a restart doesn't lift it.
    restart();
    EXPECT_TRUE(ScreensManager::isGameBlocked());
}

}  // namespace
}  // namespace pellora
