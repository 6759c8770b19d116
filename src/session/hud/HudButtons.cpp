// What the game screen's buttons do.
#include "board/sand/GameOverFlow.h"
#include "engine/time/Animator.h"
#include "foundation/dialogs/InfoDialog.h"
#include "foundation/prefs/PlayerPrefManager.h"
#include "foundation/records/LeaderBoard.h"
#include "foundation/screens/ScreensManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/state/Globals.h"
#include "services/AppManager.h"
#include "services/profile/CurrentProfile.h"
#include "session/SandGameUIManager.h"
#include "session/dialogs/DialogData.h"
#include "session/wand/WandOnboardingData.h"

namespace pellora {

namespace {
/// So that the release that opens the menu does not aim the bomb as well.
constexpr float bombArmingDelay = 0.1f;
// Outlasts the "GemsDeduct" state, so the fade is over before the tag is switched off.
constexpr float deductionSeconds = 2;
constexpr float videoRewardDelay = 0.1f;
constexpr float testAdBreakDelay = 0.2f;
constexpr int testGems = 5;

// Looks at the balance without touching it; the payment is made by `payGems`.
bool canAfford(int price) {
    return currentProfile().currency >= price;
}

/// Lost, or about to be left: the pause dialog or a power-up would reach into whatever comes next.
bool isOutOfPlay(const Board2d& board) {
    return board.gameOverFlag || SandGameManager::Instance->goingForTransition;
}

void showSmallInfo(std::string title, std::string text) {
    screens().pushScreen(ScreenType::InfoDialogSmall,
                         InfoData{std::move(title), std::move(text), Anchor::TopLeft, {}});
}
}  // namespace

// Out of play, the press is dropped before the click sounds. The bomb and wand buttons click first
// and are dropped after.
void SandGameUIManager::OnBtnPauseClick() {
    if (isOutOfPlay(*board)) return;
    playClick();
    screens().pushScreen(ScreenType::PauseScreen, PauseScreenData{});
}

void SandGameUIManager::OnBtnShopClick() {
    playClick();
    openShop();
}

void SandGameUIManager::openShop() {
    screens().pushScreen(ScreenType::ShopManager, ShopData{.onPop = ownedBy(this, [this] { UpdateHUD(); })});
}

void SandGameUIManager::OnBtnLeaderboardClick() {
    playClick();
    LeaderboardData league;
    league.leaderboardType = LeaderBoardTypes::GROUP;
    screens().pushScreen(ScreenType::LeaderBoard, league);
}

// Returns false, with nothing saved or redrawn, if the profile refuses the price. On success the
// HUD is refreshed here, so callers need not do it.
bool SandGameUIManager::payGems(int price) const {
    if (!currentProfile().SubtractCurrency(price)) return false;
    appManager().updateUserProfile(globals().userProfile, true);
    UpdateHUD();
    return true;
}

// Opening the menu costs nothing: the price is only compared with the balance. With too few gems
// the shop opens instead.
void SandGameUIManager::OnBtnBombPowerUpClick() {
    playClick();
    if (isOutOfPlay(*board)) return;
    canAfford(globals().bombPowerUpCost) ? ActivateBombPopup() : openShop();
}

void SandGameUIManager::OnBtnBombPopupClose() {
    playClick();
    DeactivateBombPopup();
}

void SandGameUIManager::ActivateBombPopup() {
    bombMenu->node().setActive(true);
    bombMenu->play("BombMenu");
    // Opening the menu again restarts the delay, so one opening cannot arm the bomb on behalf of
    // another.
    bombArming_.cancel();
    bombArming_ = delayedCall(this, bombArmingDelay, [] { SandGameManager::Instance->OnBombPUActivated(); });
}

void SandGameUIManager::DeactivateBombPopup() {
    // A menu that is already closed ends here, so `OnDeactivateBombPU` is called only for one that
    // was open. Cancelling the delay below keeps a menu closed within 0.1 seconds from arming the
    // bomb afterwards.
    if (!bombMenu->node().activeSelf()) return;
    bombArming_.cancel();
    bombMenu->stop();
    bombMenu->node().setActive(false);
    SandGameManager::Instance->OnDeactivateBombPU();
}

// Passes three gates in turn: the game is in play, the gems suffice, and the onboarding has been
// shown. Until its key is set, `openWand` is handed to the onboarding screen rather than run at
// once. No gems are taken here.
void SandGameUIManager::OnBtnMagicWondPowerupClick() {
    playClick();
    if (isOutOfPlay(*board)) return;
    if (!canAfford(globals().hammerPowerUpCost)) return openShop();

    const Action openWand = ownedBy(this, [this] { hammerPowerUp->setActive(true); });
    if (PlayerPrefManager::HasKey(PlayerPrefKeys::WandOnboardingShown)) return openWand();
    screens().pushScreen(ScreenType::WandOnboardingScreen, WandOnboardingData{openWand}, true);
}

void SandGameUIManager::MagicWandPowerUpUsed() {
    Node& tag = diamondDeductAnim->node().setActive(true);
    diamondDeductText->setText(fmt::format("-{}", globals().hammerPowerUpCost));
    diamondDeductAnim->play("GemsDeduct");
    // A second use within two seconds would otherwise have its tag hidden early by the timer of
    // the first.
    deductionTimer_.cancel();
    deductionTimer_ = delayedCall(tag, deductionSeconds, [&tag] { tag.setActive(false); });
    payGems(globals().hammerPowerUpCost);
}

void SandGameUIManager::OnBtnHammerPowerUpClick() {
    playClick();
    const int price = globals().hammerPowerUpCost;
    // The payment is made inside the condition. `payGems` runs only if the game is not over, and
    // the dialog below appears only if the payment fails.
    if (board->gameOverFlag || payGems(price)) return;
    showSmallInfo("Not Enough Gems", fmt::format("You need {} gems to use this power-up.", price));
}

void SandGameUIManager::OnBtnVideoAdClick() {
    playClick();
    globals().blockInterstitialAds = false;
    VideoAdData offer;
    offer.onPop = ownedBy(this, [this](bool isGiveReward) { onVideoAdPop(isGiveReward); });
    screens().pushScreen(ScreenType::VideoAd, offer);
}

// `blockInterstitialAds` is cleared whether or not a reward was earned. The reward itself follows
// 0.1 seconds later, and only on `true`.
void SandGameUIManager::onVideoAdPop(bool isGiveReward) {
    globals().blockInterstitialAds = false;
    if (isGiveReward) delayedCall(this, videoRewardDelay, [this] { giveVideoReward(); });
}

void SandGameUIManager::giveVideoReward() {
    const std::optional<RewardDef> reward = appManager().giveReward(RewardTypes::VIDEOAD);
    // With no reward to give, the dialog ends the matter, and neither event below is sent.
    if (!reward) return showSmallInfo("Reward", "You have not received any reward.");

    showFlyingGems(reward->hints);
    appManager().sendAnalyticsEvent("Rv_Game", {{"score", std::to_string(currentProfile().score())}});
    appManager().sendAttributionEvent("GamePlay_Rv", scoreAndTimeEventParams());
}

// Shows gems in flight without adding them to the balance, hence `isCoinsAlreadyAdded`. The HUD is
// refreshed when the screen is popped.
void SandGameUIManager::showFlyingGems(int gems) {
    DiamondsAnimScreenData animation = gemAnimation(gems, ownedBy(this, [this] { UpdateHUD(); }));
    animation.isAnim2 = true;
    animation.isCoinsAlreadyAdded = true;
    screens().pushScreen(ScreenType::DiamondsAnimScreen, animation);
}

void SandGameUIManager::OnBtnDev() {
    screens().pushScreen(ScreenType::DevConsoleLog, {});
}

void SandGameUIManager::OnBtnTestLevelUp() {
    SoundManager::instance->PlayAdbreakSound();
    delayedCall(this, testAdBreakDelay, [] { SandGameManager::Instance->pushAdBreakScreen(false); });
}

void SandGameUIManager::TestDiamond() {
    showFlyingGems(testGems);
}

}  // namespace pellora
