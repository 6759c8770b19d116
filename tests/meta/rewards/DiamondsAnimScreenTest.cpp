/*
 * Opens the gem animation over a counter and follows three things: the text of the counter, the
 * sounds and how often openers are told of the close. The balance stays at 1000, so each expected
 * text follows from the gems alone. Times are chosen just before and just after a step of the
 * animation. The curves the gems fly along are checked separately, without a screen.
 */
#include "engine/kit/Kit.h"
#include "foundation/screens/ScreenData.h"
#include "meta/rewards/GemPaths.h"
#include "meta/rewards/RewardScreens.h"
#include "session/effects/Parabola.h"
#include "support/FoundationTest.h"
#include "support/Sounds.h"
#include "support/Ui.h"

namespace pellora {
namespace {

class DiamondsAnimScreenTest : public FoundationTest {
protected:
    DiamondsAnimScreenTest() {
        for (const PrefabClass& screen : rewardScreens()) addScreen(screen);
        globals().gameSettings.sounds = true;
        profile().currency = 1000;
        // Not a number, so that any write to the counter shows.
        counter.amount.setText("untouched");
    }

    void open(int gems, bool flying, bool alreadyAdded = false) {
        screens().pushScreen(ScreenType::DiamondsAnimScreen,
                             DiamondsAnimScreenData{.destination = counter.gem,
                                                    .targetText = counter.amount,
                                                    .coinsAdded = gems,
                                                    .onPop = [this] { ++closes; },
                                                    .isAnim2 = flying,
                                                    .isCoinsAlreadyAdded = alreadyAdded});
    }

    kit::GemCounter counter = kit::gemCounter(*canvas, "gems");
    int closes = 0;
};

TEST_F(DiamondsAnimScreenTest, SixArrivalsCountInSeventhsWithoutPassingTheBalance) {
    const struct {
        int gems;
        bool alreadyAdded;
        // Each arrival adds a seventh of the gems, rounded up. For 7 gems six arrivals add 6. For
        // 8 the step is 2, and the count stops at 1,008 instead of reaching 1,012. If the gems are
        // already in the balance, counting starts below it: 20 gems start at 980, and six steps of
        // 3 give 998.
        const char* shown;
    } cases[] = {{7, false, "1,006"}, {7, true, "999"}, {8, false, "1,008"}, {20, true, "998"}};

    for (const auto& [gems, alreadyAdded, shown] : cases) {
        closes = 0;
        open(gems, true, alreadyAdded);
        runSeconds(0.85);
        EXPECT_EQ(closes, 0);
        runSeconds(0.15);
        EXPECT_EQ(closes, 1);
        EXPECT_EQ(counter.amount.text(), shown);
    }
}

TEST_F(DiamondsAnimScreenTest, TheLongVariantCountsOnlyInAGameAndNotAfterItsClose) {
    const SoundSpy sounds;
    showPanel(SceneName::Home);
    open(5, false);
    runSeconds(3.1);
    // On the home panel the animation runs to its end without touching the counter or playing the
    // sound.
    EXPECT_EQ(counter.amount.text(), "untouched");
    EXPECT_EQ(sounds.count("collectSound"), 0);

    showPanel(SceneName::GamePlay);
    open(25, false);
    runSeconds(2.55);
    // One arrival so far: 25 / 7 rounded up is 4.
    EXPECT_EQ(counter.amount.text(), "1,004");
    EXPECT_EQ(sounds.count("collectSound"), 1);
    runSeconds(0.5);
    EXPECT_EQ(closes, 2);
    // The screen has closed by now, so gems still due to arrive must not write over a newer
    // balance.
    counter.amount.setText("spent since");
    runSeconds(3);
    EXPECT_EQ(counter.amount.text(), "spent since");
}

TEST_F(DiamondsAnimScreenTest, EachOpenerIsToldOnceHoweverItsTurnEnds) {
    open(5, false);
    runSeconds(1);
    pressBack();
    EXPECT_EQ(closes, 1);
    open(5, false);
    runSeconds(1);
    // Replaces the running animation, whose opener is told at once. Its own end would have fallen
    // within the next 2.9 seconds, so a count of 2 there shows that it no longer fires for the
    // newcomer.
    open(5, false);
    runSeconds(2.9);
    EXPECT_EQ(closes, 2);
    runSeconds(5);
    EXPECT_EQ(closes, 3);
}

TEST_F(DiamondsAnimScreenTest, NoGemsAreNotCelebrated) {
    open(0, false);
    // The opener is told a frame or two later, not from inside pushScreen.
    EXPECT_EQ(closes, 0);
    EXPECT_FALSE(showsText("+ 0"));
    runFrames(2);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(screens().stackCount(), 0);
}

TEST(GemPathsTest, CurvesAreMirrored) {
    const ParabolaPoints points = setPoints({1, 0}, 5, 2);
    // Heights are the squares of the distances, so 1.5 gives 2.25. The order of the points is part
    // of the result.
    EXPECT_EQ(points.pointsPositive,
              (std::vector<Vec2>{{1.5f, 2.25f}, {1, 1}, {0, 0}, {-1, 1}, {-1.5f, 2.25f}}));
    EXPECT_EQ(points.pointsNegative,
              (std::vector<Vec2>{{-1.5f, 2.25f}, {-1, 1}, {1, 1}, {1.5f, 2.25f}, {0, 0}}));
    EXPECT_EQ(getBezierPath({10, 20}, {40, 80}, false),
              (std::vector<Vec2>{{10, 20}, {-10, 20}, {-20, 10}, {40, 80}}));
}

}  // namespace
}  // namespace pellora
