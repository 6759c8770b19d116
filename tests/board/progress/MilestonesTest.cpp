/*
 * Covers three kinds of progress: score milestones, colour unlocks and player levels. The
 * milestone manager climbs at most one step a call, so callers repeat the call until it returns
 * false. A climb during play notifies listeners and sends events, while restoring a score sets the
 * span without them. Colour unlocks also climb the milestones, which ties the two ladders
 * together.
 */
#include <limits>

#include "board/progress/GameStatsManager.h"
#include "board/progress/LevelManager.h"
#include "board/progress/MilestoneManager.h"
#include "support/FoundationTest.h"

namespace pellora {
namespace {

class MilestonesTest : public FoundationTest {
protected:
    static MilestoneManager& ladder() { return MilestoneManager::Instance(); }
    static std::pair<int, int> span() {
        return {ladder().GetPreviousMilestone(), ladder().GetTargetMilestone()};
    }
};

TEST_F(MilestonesTest, ClimbsOneStepACallWhoseLengthFollowsTheScore) {
    EXPECT_FALSE(ladder().UpdateMilestone(24'999));
    EXPECT_TRUE(ladder().UpdateMilestone(25'000));
    EXPECT_EQ(span(), std::pair(25'000, 50'000));

    // A score of 200,000 makes each step 50,000 long, and the loop stops when the target of
    // 250,000 lies above the score. At 1,000,000 the step is 100,000, which gives 350,000.
    std::vector<int> targets;
    while (ladder().UpdateMilestone(200'000)) targets.push_back(ladder().GetTargetMilestone());
    EXPECT_EQ(targets, (std::vector{100'000, 150'000, 200'000, 250'000}));
    EXPECT_TRUE(ladder().UpdateMilestone(1'000'000));

    restart();
    EXPECT_EQ(span(), std::pair(250'000, 350'000));
    ladder().ResetMilestone();
    EXPECT_EQ(span(), std::pair(0, 25'000));
}

TEST_F(MilestonesTest, AnnouncesAMilestoneAndRestartsItsTimer) {
    std::vector<int> heard;
    MilestoneManager::OnMilestoneAchived.add(appOwner(), [&](int score) { heard.push_back(score); });
    GameStatsManager::Instance().StartTimeStat({TimeStatsType::GamePlayTime, TimeStatsType::MilestoneTime});
    for (const int score : {25'100, 50'200}) {
        clocks().setVirtualDate(clocks().now().addSeconds(30));
        // The profile's score is one higher than the score passed in, which shows that the
        // attribution event reads the profile and the analytics event the argument.
        profile().setScore(score + 1);
        ladder().UpdateMilestone(score);
        // Set after the first climb, so the analytics event is sent only for the second, while
        // attribution gets both.
        globals().isBackendInit = true;
    }

    EXPECT_EQ(heard, (std::vector{25'100, 50'200}));
    ASSERT_EQ(services().analyticsEvents.size(), 1u);
    EXPECT_EQ(services().analyticsEvents[0].params,
              (EventParams{{"score", "50200"}, {"nextTragetScore", "75000"}}));
    ASSERT_EQ(services().attributionEvents.size(), 2u);
    EXPECT_EQ(services().attributionEvents[1].name, "score_milestone");
    // Each climb restarts the milestone timer, so it shows 30 seconds while the game timer has
    // reached 60.
    EXPECT_EQ(
        services().attributionEvents[1].params,
        (EventParams{
            {"score", "50201"}, {"nextTragetScore", "75000"}, {"milestoneTime", "30"}, {"gameTime", "60"}}));
}

TEST_F(MilestonesTest, UnlocksOneColourACallAndClimbsAMilestoneWithEach) {
    std::vector<int> colors;
    while (ladder().UpdateColorUnlockMilestone(300'000)) colors.push_back(ladder().GetColorUnlockMilestone());
    EXPECT_EQ(colors, (std::vector{5, 6, 7}));
    // Three unlocks each add 50,000 to the first target of 25,000. The refused fourth call adds
    // nothing.
    EXPECT_EQ(ladder().GetTargetMilestone(), 175'000);
    ladder().ResetColorUnlockMilestone();
    EXPECT_EQ(ladder().GetColorUnlockMilestone(), 4);
}

TEST_F(MilestonesTest, TheFlagsAtFirstUseChooseTheUnlockScores) {
    const struct {
        bool slow, classic;
        int score, colors;
    } cases[] = {{false, false, 49'999, 4}, {false, false, 100'000, 6},  {false, false, 500'000, 8},
                 {true, true, 249'999, 5},  {true, false, 1'000'000, 8}, {false, true, 5'000, 5}};
    for (const auto& c : cases) {
        restart();
        globals().OldColorUnlockLogic = c.slow;
        globals().ZQMode = c.classic;
        // This first call fixes the table of unlock scores. The flag is then reversed, and the
        // expected colours hold only if it is not read again.
        ladder().ChangeColorUnlockMilestone(0);
        globals().OldColorUnlockLogic = !c.slow;
        ladder().ChangeColorUnlockMilestone(c.score);
        EXPECT_EQ(ladder().GetColorUnlockMilestone(), c.colors) << c.score;
    }
}

TEST_F(MilestonesTest, ARestoredScoreSetsTheMilestonesSilently) {
    // The target after 2,147,450,000 would be 2,147,500,000, which does not fit an int, so it
    // stops at the largest value.
    constexpr int most = std::numeric_limits<int>::max();
    const int cases[][3] = {{60'000, 50'000, 75'000},
                            {150'000, 150'000, 200'000},
                            {2'345'678, 2'300'000, 2'350'000},
                            {most, 2'147'450'000, most}};
    for (const auto& c : cases) {
        ladder().ChangeUnlockMilestone(c[0]);
        EXPECT_EQ(span(), std::pair(c[1], c[2]));
    }
    EXPECT_TRUE(services().attributionEvents.empty());
}

using LevelTest = FoundationTest;

TEST_F(LevelTest, LevelsSpanTheTableAndThenEqualSteps) {
    // A negative level is treated as 0. From level 4 on each level spans 5000 points, so level 9
    // starts at 10,000 + 5 x 5000 = 35,000.
    const int cases[][3] = {
        {-3, 0, 1000}, {0, 0, 1000}, {3, 5000, 10'000}, {4, 10'000, 15'000}, {9, 35'000, 40'000}};
    for (const auto& c : cases) {
        profile().userLevel = c[0];
        EXPECT_EQ(LevelManager::GetStartAndTarget(), (LevelManager::ScoreSpan{c[1], c[2]})) << c[0];
    }
}

TEST_F(LevelTest, TheLevelIsZeroedOnceAndThenRisesPastEachTarget) {
    profile().userLevel = 7;
    scenes().create("levels").add<LevelManager>();
    runFrames(1);
    EXPECT_EQ(profile().userLevel, 0);

    // 3000 points pass the 1000 needed at level 0, and the second check finds no further level to
    // give.
    profile().totalLifeTimeScore = 3000;
    LevelManager::CheckLevelUpdate();
    LevelManager::CheckLevelUpdate();
    // The second start after the restart must keep level 1, which shows that the zeroing is
    // remembered.
    restart();
    scenes().create("levels").add<LevelManager>();
    runFrames(1);
    EXPECT_EQ(profile().userLevel, 1);
}

}  // namespace
}  // namespace pellora
