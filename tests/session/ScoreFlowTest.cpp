// The score, the HUD, level-ups and their rewards.
#include "board/progress/MilestoneManager.h"
#include "foundation/records/FeaturesTypes.h"
#include "foundation/screens/ScreenLock.h"
#include "session/dialogs/DialogData.h"
#include "session/save/GameDataManager.h"
#include "support/SessionTest.h"
#include "support/Ui.h"

namespace pellora {
namespace {

// A game is running and 50 gems are in hand before each test, so balances below are relative to
// 50.
class ScoreFlowTest : public SessionTest {
protected:
    ScoreFlowTest() {
        game().Init();
        profile().currency = 50;
    }

    static void score(int points, bool isPlacement = false) {
        game().UpdateScore(points, 0, Color::white(), {500, 900}, isPlacement);
    }
    static bool isOpen(ScreenType type) { return screens().isScreenTypeInStack(type); }

    // Waits up to one second, as dialogs may open some frames after their cause. The any_cast
    // throws if the screen was opened with another type of record, so the type named by the caller
    // is checked as well.
    template <class Record>
    Record recordOf(ScreenType type) const {
        EXPECT_TRUE(runUntil([type] { return isOpen(type); }, 1)) << screenName(type);
        return std::any_cast<Record>(screenOf(type).record);
    }

    /// Closes the screen as it would close itself.
    template <class Record, class... Result>
    void close(ScreenType type, Result... result) const {
        // The result, such as the gems won, reaches the game only through onPop; popScreen() is
        // given nothing but the type. Callers pass exactly the arguments that the record's
        // callback expects.
        recordOf<Record>(type).onPop(result...);
        screens().popScreen(type);
    }
};

// 20,000 of 25,000 fills the bar to 0.8. At 30,000 the next stretch runs from 25,000 to 50,000, so
// 5,000 of 25,000 gives 0.2. In between the bar must be seen at exactly 0, not sliding back from
// 0.8.
TEST_F(ScoreFlowTest, TheBarStartsAgainAfterAMilestone) {
    score(20'000);
    runSeconds(0.3);
    EXPECT_FLOAT_EQ(ui().milestoneProgressBarImage->fillAmount, 0.8f);

    score(10'000);
    runSeconds(0.3);
    ui().UpdateHUD();
    EXPECT_EQ(ui().milestoneProgressBarImage->fillAmount, 0);
    runSeconds(0.3);
    EXPECT_FLOAT_EQ(ui().milestoneProgressBarImage->fillAmount, 0.2f);
    // This label shows the milestone last passed, while score_barText shows the running total.
    EXPECT_EQ(ui().score->text(), "25k");
    EXPECT_EQ(ui().targetMilestoneScore->text(), "50k");
    EXPECT_EQ(ui().score_barText->text(), "30,000");
    EXPECT_EQ(ui().bestScoreText->text(), "30,000");
}

// Compares right edges after one frame, in which the new text is laid out.
TEST_F(ScoreFlowTest, AHugeBestScoreShrinksToFitItsPill) {
    profile().maxScore = 1'234'567'890;
    ui().UpdateHUD();
    runFrames(1);
    EXPECT_LT(ui().bestScoreText->node().worldBounds().max.x,
              canvas->find("leaderboard")->worldBounds().max.x);
}

// The score is 0 while the ladder says 25,000 has been passed. The score is lifted first and the
// points are added after that: 25,000 + 10.
TEST_F(ScoreFlowTest, AScoreBelowTheLastMilestoneIsRaisedToIt) {
    MilestoneManager::Instance().ChangeUnlockMilestone(25'000);
    score(10);
    EXPECT_EQ(profile().score(), 25'010);
}

TEST_F(ScoreFlowTest, AMilestoneSavesOpensOneDialogAndPaysItsReward) {
    score(25'000);
    EXPECT_EQ(GameDataManager::Instance().GetGameData().score, 25'000);
    EXPECT_TRUE(ui().confetti->activeSelf());
    EXPECT_EQ(recordOf<LevelUpDialogData>(ScreenType::LevelUpDialog).milestoneText, "25,000");

    // Passes 50,000 while the first dialog is still open. The colour ladder moves on to 5, but no
    // second dialog may be opened.
    score(25'000);
    runSeconds(1);
    EXPECT_EQ(screenOf(ScreenType::LevelUpDialog).inits, 1);
    EXPECT_EQ(MilestoneManager::Instance().GetColorUnlockMilestone(), 5);

    close<LevelUpDialogData>(ScreenType::LevelUpDialog, 15);
    EXPECT_FALSE(ui().confetti->activeSelf());
    EXPECT_EQ(recordOf<DiamondsAnimScreenData>(ScreenType::DiamondsAnimScreen).coinsAdded, 15);
    // The 15 gems handed over on closing are added to the 50 from the fixture.
    EXPECT_EQ(DatabaseManager::GetUserProfile()->currency, 65);
}

// Two events happen under a locked stack: a milestone, and a loss on 76 full rows. Red and blue
// each touch just one wall, so nothing clears and the loss stands. Until the lock goes, the pause
// screen must remain alone.
TEST_F(ScoreFlowTest, ALevelUpAndALostGameWaitForALockedScreenStack) {
    screens().pushScreen(ScreenType::PauseScreen, {});
    screens().isScreenLocked = true;
    score(25'000);
    fill(0, 0, 76, 40, SandColor::Red);
    fill(0, 40, 76, 40, SandColor::Blue);
    board().OrganizePixels();
    runSeconds(3);
    ASSERT_TRUE(board().gameOverFlag);
    EXPECT_EQ(screens().stackCount(), 1);

    // After two unlocks the pause screen is gone, and each waiting dialog must have opened once:
    // neither lost nor shown twice.
    unlockScreens();
    unlockScreens();
    EXPECT_FALSE(isOpen(ScreenType::PauseScreen));
    EXPECT_EQ(screenOf(ScreenType::LevelUpDialog).inits, 1);
    EXPECT_EQ(screenOf(ScreenType::ReviveScreen).inits, 1);
}

// The score of 0 is first raised to the milestone of 25,000, and the added 25,000 make 50,000, the
// score in the event. That is where pink is unlocked, and the single dialog announces the colour
// instead of the milestone.
TEST_F(ScoreFlowTest, AColourUnlockTakesThePlaceOfItsMilestone) {
    MilestoneManager::Instance().ChangeUnlockMilestone(25'000);
    score(25'000);
    const auto dialog = recordOf<LevelUpDialogData>(ScreenType::LevelUpDialog);
    EXPECT_EQ(dialog.levelUpType, LevelUpType::ColorUnlock);
    EXPECT_EQ(dialog.sandColor, SandColor::Pink);
    EXPECT_EQ(events("attribution", "Pink_unlocked").at(0)["params"]["score"], "50000");
}

// The first pass ends at 25,000, too early for the prompt; the second reaches 50,000. In both, the
// level-up dialog and then the gems must be closed first, since the prompt comes only after them.
// The feature has to be switched on in the stored configuration.
TEST_F(ScoreFlowTest, TheReviewPromptFollowsTheGemsFromFiftyThousandOn) {
    DatabaseManager::SaveFeaturesConfig({{.type = FeaturesTypes::APP_REVIEW, .status = Status::YES}});
    for (const bool isDue : {false, true}) {
        score(25'000);
        close<LevelUpDialogData>(ScreenType::LevelUpDialog, 5);
        close<DiamondsAnimScreenData>(ScreenType::DiamondsAnimScreen);
        runSeconds(1);
        EXPECT_EQ(isOpen(ScreenType::ReviewUsScreen), isDue);
    }
}

// Points for a placement add no pop-up in classic mode, but other points do. The total of 25,010
// is past the first milestone, yet no screen may open.
TEST_F(ScoreFlowTest, ClassicScoringHasNoPlacementPopUpAndNoLevelUp) {
    globals().ZQMode = true;
    score(25'000, true);
    EXPECT_TRUE(ui().scoreAnimParent->children().empty());
    score(10);
    EXPECT_EQ(ui().scoreAnimParent->children().size(), 1U);
    runSeconds(1);
    EXPECT_EQ(screens().stackCount(), 0);
}

// The gems are announced when the ad break closes but credited only when their animation does, so
// the balance still reads 50 in between. The count of placed pieces goes back to 0 already at the
// first step.
TEST_F(ScoreFlowTest, AnAdBreakPaysWhenItsGemsHaveLanded) {
    globals().piecePlacedCount = 12;
    game().TestAdBreak();
    close<AdBreakScreenData>(ScreenType::AdBreakScreen);
    const int gems = recordOf<DiamondsAnimScreenData>(ScreenType::DiamondsAnimScreen).coinsAdded;
    EXPECT_EQ(gems, Globals::adbreakReward().hints);
    EXPECT_EQ(profile().currency, 50);
    EXPECT_EQ(globals().piecePlacedCount, 0);

    close<DiamondsAnimScreenData>(ScreenType::DiamondsAnimScreen);
    EXPECT_EQ(profile().currency, 50 + gems);
}

// The first click spends all 50 gems. The second finds 0 and must explain the price in a dialog.
TEST_F(ScoreFlowTest, TheHammerTakesItsPriceOrSaysWhatItCosts) {
    ui().OnBtnHammerPowerUpClick();
    EXPECT_EQ(ui().gemsText->text(), "0");
    ui().OnBtnHammerPowerUpClick();
    waitFor("OK");
    EXPECT_TRUE(showsText("You need 50 gems to use this power-up."));
}

TEST_F(ScoreFlowTest, APowerUpThatCostsTooMuchOpensTheShop) {
    // One gem short of the price. The shop is closed after each button, so that the second button
    // has to open it anew.
    profile().currency = 49;
    for (const char* button : {"#bomb", "#wand"}) {
        tap(button);
        EXPECT_TRUE(isOpen(ScreenType::ShopManager)) << button;
        screens().popScreen(ScreenType::ShopManager);
    }

    profile().currency = 50;
    tap("#wand");
    // With enough gems the wand first opens its introduction, and nothing is charged for that.
    EXPECT_TRUE(isOpen(ScreenType::WandOnboardingScreen));
    EXPECT_EQ(profile().currency, 50);
}

}  // namespace
}  // namespace pellora
