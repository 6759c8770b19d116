/*
 * Runs one opening of the milestone dialog, from filling it in to reporting the gems won. Init
 * wipes what the previous opening left, shows the achievement and sets the needle swinging; late
 * updates then copy the needle's multiplier into the reward. Claim freezes that reward and asks
 * for a video, while Continue and Back go without one. The amount reaches the opener through
 * OnPopDialog.
 */
#include "session/dialogs/LevelUpDialog.h"

#include "board/theme/ThemeManager.h"
#include "engine/core/Random.h"
#include "engine/gfx/Text.h"
#include "engine/time/Tween.h"
#include "foundation/dialogs/DialogSize.h"
#include "foundation/screens/ClosableScreen.h"
#include "foundation/screens/ScreenData.h"
#include "foundation/screens/ScreensManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/state/Globals.h"
#include "services/AppManager.h"
#include "session/dialogs/DialogData.h"
#include "session/dialogs/MultiplierBar.h"

namespace pellora {

namespace {
constexpr std::array appriciativeTextList{"Great",      "Neat",      "Well Done", "WoW",
                                          "Gifted",     "Exciting",  "Superb",    "Amazing",
                                          "Impressive", "Wonderful", "Awesome"};
/// Long enough to see where the needle has stopped.
constexpr float claimDelay = 0.25f;
constexpr float raysTurnSeconds = 24;

/// The new colour as the player will meet it on the board.
const SandPalette& sandColorDataList() {
    // Falls back to the first theme while the current one has no colours, so gameplayThemes must
    // not be empty then. The result refers into the ThemeManager and is not a copy.
    const ThemeManager& themes = ThemeManager::Instance();
    const SandPalette& current = themes.currentGamePlayTheme.sandColorData;
    return current.empty() ? themes.gameplayThemes.front().sandColorData : current;
}
}  // namespace

void LevelUpDialog::Init(const std::any& data) {
    int stage = 0;
    // The numbers place a stall: data that cannot be unpacked leaves the log at 2, a full opening
    // reaches 8.
    const auto logStage = [&stage] { logInfo("ZT: Show Milestone: screen init: {}", ++stage); };

    logStage();
    CleanUp();
    SoundManager::instance->HapticVibration(HapticPlacement::LevelUp);
    logStage();
    const auto* record = unpackRecord<LevelUpDialogData>(data);
    if (!record) return;

    logStage();
    showAchievement(*record);
    logStage();
    rewardText->setText(fmt::format("+{}", baseRewardValue));
    logStage();
    OnPop.add(this, record->onPop);
    logStage();
    setDialogSize(*dialog);
    logStage();
    bar->initMovingBar();
    updateXText = true;
    getRewardValue();
    logStage();
}

void LevelUpDialog::showAchievement(const LevelUpDialogData& record) {
    const bool isScore = record.levelUpType == LevelUpType::Score;
    scoreLayout->setActive(isScore);
    colorLayout->setActive(!isScore);
    if (isScore) {
        scoreText->setText(record.milestoneText);
    } else {
        colorDuneImage->color = paletteColor(sandColorDataList(), record.sandColor);
    }
    // Eleven words make the indexes 0 to 10; the upper bound is left out.
    appriciativeText->setText(appriciativeTextList[decorRng().range(0, int{appriciativeTextList.size()})]);
    tween::rotateBy(*rays, -360, raysTurnSeconds).repeat(Tween::forever);
}

void LevelUpDialog::CleanUp() {
    OnPop.clear();
    opening_.cancelAll();
    updateXText = isClaiming = false;
    bar->stop();
    tween::cancel(*rays);
}

void LevelUpDialog::onLateUpdate() {
    if (updateXText) getRewardValue();
}

void LevelUpDialog::getRewardValue() {
    // With a base of 5 and the needle at x4 this gives 20.
    rewardValue = baseRewardValue * bar->multiplier();
    claimText->setText(fmt::format("Claim x{}", bar->multiplier()));
}

void LevelUpDialog::OnBtnContinueClick() {
    if (isClaiming) return;
    playClick();
    OnPopDialog(baseRewardValue);
}

void LevelUpDialog::OnBtnBack() {
    if (isClaiming) return;
    playClick();
    OnPopDialog(0);
}

void LevelUpDialog::OnClaimBtnClick() {
    if (isClaiming) return;
    playClick();
    // Set before the delay, so that a second press, Continue or Back cannot close the dialog while
    // the video is on its way. From here on rewardValue keeps its last amount.
    isClaiming = true;
    updateXText = false;
    bar->stop();
    delayedCall(opening_, claimDelay, [this] {
        screens().pushScreen(
            ScreenType::VideoAd,
            VideoAdData{.onPop = ownedBy(opening_, [this](bool rewarded) { onVideoAdPop(rewarded); })});
    });
}

void LevelUpDialog::onVideoAdPop(bool isGiveReward) {
    isClaiming = false;
    globals().blockInterstitialAds = false;
    // Without a reward the dialog stays open with the needle still, so another Claim is for the
    // same multiple.
    if (!isGiveReward) return;
    OnRewardGiven();
    appManager().sendAttributionEventWithBase("Rv_Milestone");
}

void LevelUpDialog::OnRewardGiven() {
    OnPopDialog(rewardValue);
}

void LevelUpDialog::OnPopDialog(int finalRewardValue) {
    // Raised before the pop, since CleanUp empties OnPop.
    OnPop.raise(finalRewardValue);
    screens().popScreen(ScreenType::LevelUpDialog);
}

}  // namespace pellora
