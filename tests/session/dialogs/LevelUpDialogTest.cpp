/*
 * Opens the level-up dialog and collects in rewards the gems that its pop callback reports.
 * Leaving by continue pays 5, a rewarded video multiplies that by the slot under the needle, and
 * back from a colour unlock reports 0. The video is a fake screen, so endVideo has to answer for
 * it.
 */
#include "session/dialogs/GameDialogsTest.h"

namespace pellora {
namespace {

class LevelUpDialogTest : public GameDialogsTest {
protected:
    void open(LevelUpType type = LevelUpType::Score) {
        screens().pushScreen(ScreenType::LevelUpDialog,
                             LevelUpDialogData{.onPop = [this](int gems) { rewards.push_back(gems); },
                                               .levelUpType = type,
                                               .milestoneText = "25,000",
                                               .sandColor = SandColor::Pink},
                             true);
        runFrames(2);
    }

    std::vector<int> rewards;
};

TEST_F(LevelUpDialogTest, AVideoPaysWhatTheNeedleShowed) {
    // The needle starts over an end slot and crosses the middle after 0.8 s; a tap takes two frames.
    const struct {
        int frames;
        const char* claim;
        // Frames 0 and 96 catch the needle at an end slot, 45 and 141 in the middle on its way out
        // and back; 5 gems times 2 or 5 give 10 and 25.
        int gems;
    } cases[] = {{0, "Claim x2", 10}, {45, "Claim x5", 25}, {96, "Claim x2", 10}, {141, "Claim x5", 25}};

    for (const auto& [frames, claim, gems] : cases) {
        SCOPED_TRACE(frames);
        rewards.clear();
        open();
        runFrames(frames);
        tap("#claim");
        runSeconds(1);
        EXPECT_TRUE(showsText(claim));
        endVideo(true);
        EXPECT_EQ(rewards, std::vector{gems});
    }
}

TEST_F(LevelUpDialogTest, EachOpeningStartsAfresh) {
    open();
    EXPECT_TRUE(showsText("25,000"));
    tap("#continue");
    open(LevelUpType::ColorUnlock);
    EXPECT_FALSE(showsText("25,000"));
    pressBack();
    open();
    tap("#continue");
    EXPECT_EQ(rewards, (std::vector{5, 0, 5}));
}

TEST_F(LevelUpDialogTest, ClaimHoldsTheDialogUntilItsVideoHasAnswered) {
    open();
    tap("#claim");
    tap("#claim");
    tap("#continue");
    pressBack();
    runSeconds(1);
    // The second claim opened no second video, and neither continue nor back closed the dialog
    // meanwhile.
    EXPECT_EQ(screenOf(ScreenType::VideoAd).inits, 1);

    endVideo(false);
    // An unrewarded video leaves the dialog open, so continue can still pay the plain 5.
    EXPECT_TRUE(rewards.empty());
    tap("#continue");
    EXPECT_EQ(rewards, std::vector{5});
}

}  // namespace
}  // namespace pellora
