// The ad break between two moves, and the gems that it earns.
#include "engine/time/Clocks.h"
#include "foundation/screens/ScreensManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/state/Globals.h"
#include "services/AppManager.h"
#include "services/ads/AdsManager.h"
#include "services/profile/CurrentProfile.h"
#include "session/SandGameUIManager.h"
#include "session/dialogs/DialogData.h"
#include "session/save/GameDataManager.h"
#include "session/tutorial/TutorialManager.h"

namespace pellora {

namespace {
constexpr float noticeDelay = 0.02f;
constexpr float rewardDelay = 0.3f;
}  // namespace

void SandGameManager::CheckAndShowAdBreak() {
    // `doShowAdbreak` covers the moment between the decision and the notice: the screen stack is
    // still empty then, and a second call would otherwise pass the test below.
    if (globals().ZQMode || doShowAdbreak || isAway) return;
    if (!AdsManager::instance().doShowIntersialForGame(AdPlacements::OnAdBreak)) return;
    if (screens().stackCount() != 0 || TutorialManager::Instance().isVisualTutorialRunning) return;

    // Saved before the notice opens, so that quitting during the ad does not cost the player the
    // last moves.
    GameDataManager::Instance().FetchAllGameDataAndSave();
    doShowAdbreak = true;
    SoundManager::instance->PlayAdbreakSound();
    delayedCall(this, noticeDelay, [this] { pushAdBreakScreen(true); });
}

void SandGameManager::TestAdBreak() {
    SoundManager::instance->PlayAdbreakSound();
    pushAdBreakScreen(false);
}

void SandGameManager::pushAdBreakScreen(bool skipAnimation) {
    screens().pushScreen(ScreenType::AdBreakScreen,
                         AdBreakScreenData{
                             .showInterstial = ownedBy(this, [this] { showIntersialInGamePlay(); }),
                             .onPop = ownedBy(this, [this] { showAdbreakRewardAnim(); }),
                         },
                         skipAnimation);
}

void SandGameManager::showIntersialInGamePlay() {
    // Cleared here and also when the notice closes, so either way out allows the next ad break.
    doShowAdbreak = false;
    AdsManager::instance().showInterstitial(AdPlacements::OnAdBreak);
}

void SandGameManager::showAdbreakRewardAnim() {
    // Only the reward waits; the lines after this call run first, so the count and the time
    // restart as soon as the notice closes.
    delayedCall(this, rewardDelay, [this] {
        const int gems = appManager().getRewardsCount(RewardTypes::ADBREAK);
        // The amount is fixed before the animation starts, so the gems counted on screen are the
        // gems credited: a reward of 5 shows 5 and adds 5. The profile gets them only when the
        // animation's screen closes.
        const Action grant = ownedBy(this, [this, gems] {
            currentProfile().AddCurrency(gems);
            appManager().updateUserProfile(globals().userProfile, false);
            UpdateHUD();
        });
        screens().pushScreen(ScreenType::DiamondsAnimScreen, ui().gemAnimation(gems, grant));
    });
    globals().piecePlacedCount = 0;
    globals().lastIntShownDT = clocks().now();
    doShowAdbreak = false;
}

}  // namespace pellora
