/*
 * Opens the wand's introduction screen over a session and follows its looping sand demo from
 * outside, by counting grains per colour and looking for shrinking tiles. The fixture opens the
 * screen in its constructor, so each test starts with the demo already on show. The callback
 * passed at opening counts in pops how often the opener is told of the closing.
 */
#include "session/wand/WandOnboardingScreen.h"
#include "support/SessionTest.h"
#include "support/Ui.h"

namespace pellora {
namespace {

using Tile = DemoSand::MockTileData;

class WandOnboardingTest : public SessionTest {
protected:
    WandOnboardingTest() {
        addScreen(smallScreen<WandOnboardingScreen>(ScreenType::WandOnboardingScreen));
        open();
    }

    void open() {
        screens().pushScreen(ScreenType::WandOnboardingScreen, WandOnboardingData{[this] { ++pops; }});
    }
    const DemoSand& sand() const {
        return screenOf<WandOnboardingScreen>(ScreenType::WandOnboardingScreen).sand();
    }
    auto grainsOf(SandColor color) const {
        return std::ranges::count(sand().tiles(), color, &Tile::sandColor);
    }

    // A colour flashes while at least one of its tiles is shrinking.
    bool flashes(SandColor color) const {
        return std::ranges::any_of(
            sand().tiles(), [&](const Tile& tile) { return tile.sandColor == color && tile.shrinking(); });
    }

    int pops = 0;
};

TEST_F(WandOnboardingTest, ToursTwoColoursRemovesTheLastAndStartsAgain) {
    const auto blue = grainsOf(SandColor::Blue);
    const auto yellow = grainsOf(SandColor::Yellow);
    for (int cycle = 0; cycle < 2; ++cycle) {
        ASSERT_TRUE(runUntil([&] { return flashes(SandColor::Yellow); }, 2));
        ASSERT_TRUE(runUntil([&] { return flashes(SandColor::Blue); }, 3));
        EXPECT_FALSE(flashes(SandColor::Yellow));
        ASSERT_TRUE(runUntil([&] { return grainsOf(SandColor::Blue) == 0; }, 5));

        // Keeps the latest frame before the blue grains return, since the restart would wipe out
        // the state to be checked. The copy also lets settleOnce move grains without touching the
        // demo.
        DemoSand last = sand();
        ASSERT_TRUE(runUntil(
            [&] {
                if (grainsOf(SandColor::Blue) == blue) return true;
                last = sand();
                return false;
            },
            3));
        // Yellow was only toured, so its grains are all still there, and a settling step that
        // moves nothing shows that the sand had come to rest.
        EXPECT_EQ(std::ranges::count(last.tiles(), SandColor::Yellow, &Tile::sandColor), yellow);
        EXPECT_EQ(last.settleOnce(), 0);
    }
    // The demo runs on its own sand and leaves the live board empty.
    EXPECT_TRUE(pictureOf(board().cells).rows.empty());
}

TEST_F(WandOnboardingTest, ClosingRecordsItTellsTheOpenerOnceAndStopsTheDemo) {
    const auto blue = grainsOf(SandColor::Blue);
    ASSERT_TRUE(runUntil([&] {
        return canvas->find(screenName(ScreenType::WandOnboardingScreen))->find("wandAnimator")->activeSelf();
    }));
    EXPECT_FALSE(PlayerPrefManager::HasKey(PlayerPrefKeys::WandOnboardingShown));
    pressBack();
    EXPECT_EQ(PlayerPrefManager::Get(PlayerPrefKeys::WandOnboardingShown, 0), 1);
    EXPECT_EQ(pops, 1);
    // Here running out of time is the success: 12 seconds pass without a flash or a lost grain,
    // though a running demo flashes yellow within 2.
    EXPECT_FALSE(
        runUntil([&] { return grainsOf(SandColor::Blue) != blue || flashes(SandColor::Yellow); }, 12));

    // The saved record does not keep the demo from playing when the screen is opened again.
    open();
    EXPECT_TRUE(runUntil([&] { return flashes(SandColor::Yellow); }, 2));
}

}  // namespace
}  // namespace pellora
