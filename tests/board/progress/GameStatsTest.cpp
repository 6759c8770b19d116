/*
 * Checks the play-time counters against a virtual clock. A counter adds up time while it runs,
 * stops counting while the engine is paused, and is written to the preferences as JSON. The tests
 * move the clock, pause or restart, and then read the total.
 */
#include "board/progress/GameStatsManager.h"
#include "support/FoundationTest.h"

namespace pellora {
namespace {

using enum TimeStatsType;

class GameStatsTest : public FoundationTest {
protected:
    static constexpr const char* key = "GameStatsManager.TimeStats";

    GameStatsTest() { start(); }

    // Fetching the instance creates it, and the frame lets it start up.
    static void start() {
        stats();
        runFrames(1);
    }
    static GameStatsManager& stats() { return GameStatsManager::Instance(); }
    static void pass(double seconds) { clocks().setVirtualDate(clocks().now().addSeconds(seconds)); }
};

TEST_F(GameStatsTest, CountsOnlyTimeInTheForegroundAndCarriesItOverARestart) {
    stats().StartTimeStat({GamePlayTime});
    pass(12.5);
    engine().setPaused(true);
    EXPECT_EQ(platform::prefs().getString(key),
              R"({"stats":[{"type":0,"totalTime":12.5,"isRunning":false}]})");
    // This hour passes while paused, so the total is 12.5 + 5 = 17.5.
    pass(3600);
    engine().setPaused(false);
    pass(5);
    EXPECT_EQ(stats().GetTotalTime(GamePlayTime), 17.5f);

    engine().quit();
    restart();
    EXPECT_EQ(stats().GetTotalTime(GamePlayTime), 17.5f);
    showPanel(SceneName::Home);
    EXPECT_EQ(stats().GetTotalTime(GamePlayTime), 0);
}

TEST_F(GameStatsTest, EndAndResetTouchOnlyTheListedCountersThatExist) {
    // Resetting a counter that was never started must not create one that then runs.
    stats().ResetTimeStat({GamePlayTime});
    pass(3);
    EXPECT_EQ(stats().GetTotalTime(GamePlayTime), 0);

    stats().StartTimeStat({GamePlayTime, MilestoneTime});
    pass(10);
    stats().EndTimeStat({GamePlayTime});
    // A reset sets the total to zero but leaves the counter running, so the next 4 seconds count.
    stats().ResetTimeStat({MilestoneTime});
    pass(4);
    EXPECT_EQ(stats().GetTotalTime(GamePlayTime), 10);
    EXPECT_EQ(stats().GetTotalTime(MilestoneTime), 4);

    // The elapsed time is now negative, and the total is held at 0.
    pass(-3600);
    EXPECT_EQ(stats().GetTotalTime(MilestoneTime), 0) << "the clock was set back";
}

TEST_F(GameStatsTest, ACounterStoredAsRunningLoadsStopped) {
    platform::prefs().setString(key, R"({"stats":[{"type":0,"totalTime":7,"isRunning":true}]})");
    restart();
    start();
    // Neither the 60 seconds nor the pause may add to the stored 7, since a counter runs only
    // after being started again.
    pass(60);
    engine().setPaused(true);
    EXPECT_EQ(stats().GetTotalTime(GamePlayTime), 7);
}

TEST_F(GameStatsTest, DamagedCountersAreIgnored) {
    platform::prefs().setString(key, R"({"stats":[{"type":)");
    restart();
    EXPECT_EQ(stats().GetTotalTime(GamePlayTime), 0);
}

}  // namespace
}  // namespace pellora
