// The score, its level-ups, and the reward and the review prompt that follow one.
#include "board/progress/MilestoneManager.h"
#include "board/sand/GameOverFlow.h"
#include "engine/core/Strings.h"
#include "foundation/profile/UserProfile.h"
#include "foundation/screens/ScreenLock.h"
#include "foundation/screens/ScreensManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/state/Globals.h"
#include "foundation/util/Saturating.h"
#include "services/AppManager.h"
#include "services/ads/AdsManager.h"
#include "services/profile/CurrentProfile.h"
#include "session/SandGameUIManager.h"
#include "session/dialogs/DialogData.h"
#include "session/save/GameDataManager.h"
#include "session/tutorial/TutorialManager.h"

namespace pellora {

namespace {
/// The confetti has the screen to itself for this long.
constexpr float levelUpDelayFrames = 30;
constexpr float rewardAfterAdDelay = 0.25f;
constexpr float reviewDelay = 0.5f;

MilestoneManager& milestones() {
    return MilestoneManager::Instance();
}

/// Returns the new score.
int addToScore(int points) {
    UserProfile& profile = currentProfile();
    // Points are added to the previous milestone if the score lies below it. With a score of 40, a
    // previous milestone of 100 and 10 points, the total is 110. The sum saturates instead of
    // overflowing.
    const int total = saturatingAdd(std::max(profile.score(), milestones().GetPreviousMilestone()), points);
    profile.setScore(total);
    profile.maxScore = std::max(profile.maxScore, total);
    appManager().updateUserProfile(globals().userProfile, false);
    return total;
}

void reportUnlock(SandColor color) {
    const std::string name = fmt::format("{}_unlocked", nameOf(color));
    appManager().sendAnalyticsEvent(name);
    appManager().sendAttributionEvent(name, scoreAndTimeEventParams());
}

bool showMilestoneAd() {
    return AdsManager::instance().showInterstitial(AdPlacements::NewMilestone);
}
}  // namespace

// Adds the points, refreshes the display and then checks both ladders against the new total. While
// the visual tutorial runs, nothing is scored.
void SandGameManager::UpdateScore(int score, int counter, Color color, Vec2 pos, bool isPlacementScore) {
    if (TutorialManager::Instance().isVisualTutorialRunning) return;

    const int total = addToScore(score);
    UpdateHUD();
    // In ZQMode the placement points are added without an animation; other points still show
    // theirs.
    if (!globals().ZQMode || !isPlacementScore) ShowScoreIncrementAnim(score, counter, color, pos);

    // Both ladders are climbed even when no dialog may open.
    const bool mayAnnounce = !isShowingLevelUpDialog && !globals().ZQMode;
    // The update stands to the left of && so that it runs even when mayAnnounce is false.
    if (milestones().UpdateColorUnlockMilestone(total) && mayAnnounce) {
        // The ladder's count is also the enum value of the newest colour: a count of 4 unlocks the
        // SandColor whose value is 4.
        const auto newest = static_cast<SandColor>(milestones().GetColorUnlockMilestone());
        announceLevelUp(newest);
        reportUnlock(newest);
    } else if (milestones().UpdateMilestone(total) && mayAnnounce) {
        announceLevelUp(std::nullopt);
    }
}

void SandGameManager::ShowScoreIncrementAnim(int score, int comboCount, Color color, Vec2 pos) const {
    ui().ShowScoreAndComboAnim(score, comboCount, color, 1, pos);
}

// An empty colour means a plain score level-up, whose dialog shows the milestone just reached.
// With a colour, the dialog shows that colour and no milestone text.
void SandGameManager::announceLevelUp(std::optional<SandColor> unlockedColor) {
    ui().ShowConfetti();
    GameDataManager::Instance().FetchAllGameDataAndSave();
    // Set now, not when the dialog opens, so that points scored during the delay do not announce a
    // second level-up. ShowDiamondAnimationAndAd clears it.
    isShowingLevelUpDialog = true;

    const Action showDialog = [this, unlockedColor] {
        SoundManager::instance->PlayMilestoneSound();
        screens().pushScreen(
            ScreenType::LevelUpDialog,
            LevelUpDialogData{
                .onPop = ownedBy(this, [this](int gems) { ShowDiamondAnimationAndAd(gems); }),
                .levelUpType = unlockedColor ? LevelUpType::ColorUnlock : LevelUpType::Score,
                .milestoneText = unlockedColor ? "" : grouped(milestones().GetPreviousMilestone()),
                .sandColor = unlockedColor.value_or(SandColor::None),
                .targetCoinImage = ui().gemIcon,
                .coinText = ui().gemsText,
            });
    };
    // The delay is counted in frames: 30 at a frameTime of 0.02 make 0.6 seconds. Then it also
    // waits until the screens are unlocked, so the dialog may open later than that.
    delayedCall(this, levelUpDelayFrames * globals().frameTime,
                [this, showDialog] { whenScreensUnlocked(this, showDialog); });
}

// Runs when the level-up dialog is popped, and pays the gems in one of three ways: at once with
// the review check to follow, shortly after an ad, or at once when no ad was shown.
void SandGameManager::ShowDiamondAnimationAndAd(int rewardValue) {
    ui().HideConfetti();
    isShowingLevelUpDialog = false;

    const auto pay = [this, rewardValue] { payLevelUpReward(rewardValue, [this] { UpdateHUD(); }); };
    // Tested before the ad, because showMilestoneAd would already show one. On this path an ad
    // comes only if the player declines to rate.
    if (isReviewScreenShown()) {
        payLevelUpReward(rewardValue, [this] { UpdateHUDAndCheckReview(); });
    } else if (showMilestoneAd()) {
        delayedCall(this, rewardAfterAdDelay, pay);
    } else {
        pay();
    }
}

// onPop runs when the gem animation is popped, which is after the gems have been credited here.
void SandGameManager::payLevelUpReward(int gems, Action onPop) const {
    // The animation counts up from the balance that it finds, so the gems come after it.
    screens().pushScreen(ScreenType::DiamondsAnimScreen,
                         ui().gemAnimation(gems, ownedBy(this, std::move(onPop))));
    currentProfile().AddCurrency(gems);
    appManager().updateUserProfile(globals().userProfile, false);
}

// Only tells whether a prompt is due: the app allows it and the last milestone has reached
// reviewScore. It opens nothing.
bool SandGameManager::isReviewScreenShown() {
    return appManager().doShowRatePopUp() && milestones().GetPreviousMilestone() >= globals().reviewScore;
}

void SandGameManager::UpdateHUDAndCheckReview() {
    UpdateHUD();
    checkAndShowReviewScreen();
    isShowingLevelUpDialog = false;
}

// True means that the prompt has been scheduled, not that it is on screen. The pop-up's own doShow
// can still refuse after the first test has passed.
bool SandGameManager::checkAndShowReviewScreen() {
    if (!isReviewScreenShown()) return false;

    const PopUp popUpObj = appManager().getRatePopUp();
    if (!popUpObj.doShow) return false;

    ReviewUsScreenData prompt;
    prompt.popupObj = popUpObj;
    prompt.isNative = true;  // The prompt falls back to the store page where there is no in-app review.
    prompt.onPop = [](bool rated) {
        if (!rated) showMilestoneAd();
    };
    // The prompt is captured by value, since the local is gone by the time the delay ends.
    delayedCall(this, reviewDelay, [prompt] { screens().pushScreen(ScreenType::ReviewUsScreen, prompt); });
    return true;
}

// Leaves maxScore and the milestones as they are, so the next points are added to the previous
// milestone, not to zero.
void SandGameManager::TestingScoreZero() {
    currentProfile().setScore(0);
}

}  // namespace pellora
