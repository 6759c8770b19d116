/*
 * Runs the home panel from the moment it is enabled until the player leaves it. Enabling
 * subscribes to the video-ad event and refreshes everything on show, and disabling unsubscribes.
 * Button handlers mostly push a screen with an `onPop` callback, and that callback is the way
 * back: it rereads the profile through `UpdateTexts`, so the labels follow what the screen
 * changed. The widgets come from `buildLayout`, which has to run before `Init` or `UpdateTexts`
 * touches them.
 */
#include "meta/home/PelloraHomeUI.h"

#include "board/progress/MilestoneManager.h"
#include "engine/Engine.h"
#include "engine/core/Strings.h"
#include "engine/gfx/Text.h"
#include "engine/scene/Camera.h"
#include "engine/time/Tween.h"
#include "foundation/core/EventBusManager.h"
#include "foundation/dialogs/CommonDialogs.h"
#include "foundation/scenes/SceneLoadingManager.h"
#include "foundation/screens/ScreenData.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/state/Globals.h"
#include "foundation/widgets/FontManager.h"
#include "meta/daily/DailyBonusScreenData.h"
#include "meta/home/BottomBarAnimated.h"
#include "meta/home/ShareGame.h"
#include "meta/shop/AdFreeDialogData.h"
#include "services/AppManager.h"
#include "services/profile/CurrentProfile.h"
#include "session/save/GameDataManager.h"

namespace pellora {

PelloraHomeUI::PelloraHomeUI(Image& background, BottomBarAnimated& bar)
    : backGroundImage(background), bottomBarAnimated(bar) {}

// The first panel claims `Instance` and builds its widgets. A second one disables and destroys
// itself before building anything, so `Instance` keeps pointing at the first and the save event
// gets no listener from the copy.
void PelloraHomeUI::onCreate() {
    if (Instance) {
        setEnabled(false);
        return node().destroy();
    }
    Instance = this;
    buildLayout();
    // An upgraded save can change the numbers on show without the panel being enabled again, so
    // the labels are read anew.
    GameDataManager::OnOldSaveUpgraded.add(this, &PelloraHomeUI::UpdateTexts);
}

void PelloraHomeUI::onEnable() {
    EventBusManager::subscribe(EvtType::VideoAdLoaded, this, [this] { onVideoAdLoadedEvent(); });
    Init();
}

// Pairs with `onEnable`. The subscribed lambda captures `this`, so it must not stay on the bus
// once the panel is gone.
void PelloraHomeUI::onDisable() {
    EventBusManager::unSubscribe(EvtType::VideoAdLoaded, this);
}

// Runs on every enable, so each step here must bear being repeated.
void PelloraHomeUI::Init() {
    UpdateAdFreeButton();
    btnVideoAd->setActive(false);
    chooseBackground();
    // The play glyph accompanies the label under `Font1` alone; with another font type the button
    // shows just its text.
    playImage->setActive(FontManager::instance->GetFontType() == FontType::Font1);
    SoundManager::instance->PlayMusic();
    UpdateTexts();
}

void PelloraHomeUI::chooseBackground() {
    const float screenRatio = camera().aspect();
    logInfo("Screen Ratio: {}", screenRatio);
    // Far above a real difference between two ratios, so the first picture is taken and later ones
    // have to beat it.
    float best = 1000;
    for (size_t index = 0; index < backgroundOptions.size(); ++index) {
        const Sprite& option = backgroundOptions[index];
        const float ratio = option.size().x / option.size().y;
        const float distance = std::abs(ratio - screenRatio);
        logInfo("BG {}: {} : {}", distance < best ? "Selected" : "Ignored", index, ratio);
        // A strict comparison, so on a tie the earlier option stays.
        if (distance < best) {
            best = distance;
            backGroundImage->sprite = option;
        }
    }
}

// A negative `isAddFree` means the player is not ad-free; zero and above count as ad-free.
// `onBtnAdFreeClick` applies the same test.
void PelloraHomeUI::UpdateAdFreeButton() {
    btnAdFree->setActive(currentProfile().isAddFree < 0);
}

// Keeps no copies: each call reads the profile and managers again, so it can be called after
// whatever may have changed them.
void PelloraHomeUI::UpdateTexts() {
    logInfo("UpdateScore: 1");
    const std::string bestScore = grouped(currentProfile().maxScore);
    bestScoreText->setText(bestScore);
    bestScoreCenterText->setText(bestScore);
    nextMileStoneText->setText(AppManager::FormatScore(MilestoneManager::Instance().GetTargetMilestone()));
    gemsText->setText(grouped(currentProfile().currency));
    videoAdRewardText->setText(fmt::format("+{}", appManager().getRewardsCount(RewardTypes::VIDEOAD)));
    dailyRewardBtnNoti->setActive(appManager().doShowDRNoti());
    logInfo("UpdateScore: 2");
}

void PelloraHomeUI::OnBtnPlayClick() {
    playClick();
    SceneLoadingManager::instance->OnPlayClick();
    appManager().sendAttributionEventWithBase("Start");
}

void PelloraHomeUI::OnBtnSettingsClick() {
    // Opening the tab clicks, as it does for the shop.
    bottomBarAnimated->openTab(BottomButtonType::settings);
}

void PelloraHomeUI::onBtnShopClick() {
    bottomBarAnimated->openTab(BottomButtonType::Shop);
}

void PelloraHomeUI::OnBtnDailyRewardClick() {
    playClick();
    // The button sits in the tab bar, so it can be pressed over a tab's screen and over the bonus itself.
    bottomBarAnimated->showScreen(BottomButtonType::Home, true);
    // A second press while the bonus is open must not stack another copy. It then only brings the
    // open one forward through `raiseDailyBonus`, which runs in both cases.
    if (!screens().isScreenTypeInStack(ScreenType::DailyBonusScreen)) {
        screens().pushScreen(ScreenType::DailyBonusScreen,
                             DailyBonusScreenData{.onPop = ownedBy(this, [this] {
                                                      // The bonus may have changed the balance and the
                                                      // badge, so the labels are refreshed before the bar
                                                      // is told that it closed.
                                                      UpdateTexts();
                                                      bottomBarAnimated->onDailyBonusClosed();
                                                  })});
    }
    bottomBarAnimated->raiseDailyBonus();
}

void PelloraHomeUI::OnBtnLeaderboardClick() {
    playClick();
    screens().pushScreen(ScreenType::LeaderBoard,
                         LeaderboardData{.leaderboardType = LeaderBoardTypes::GROUP, .fromHome = true});
}

void PelloraHomeUI::onBtnAdFreeClick() {
    playClick();
    // The button's visibility changes only when `UpdateAdFreeButton` runs, so the click checks the
    // profile itself and tells a player who is already ad-free.
    if (currentProfile().isAddFree < 0) {
        screens().pushScreen(ScreenType::AdFreeDialog,
                             AdFreeDialogData{.onPop = ownedBy(this, [this] { onScreenPop(); })});
    } else {
        screens().pushScreen(ScreenType::InfoDialogSmall,
                             InfoData{.title = "AdFree", .infoText = "You already are a VIP AdFree Player."});
    }
}

void PelloraHomeUI::onVideoAdBtnClick() {
    playClick();
    screens().pushScreen(ScreenType::VideoAd,
                         VideoAdData{.onPop = ownedBy(this, [this](bool earned) { VideoAdPop(earned); })});
}

// The reward is given here, not by the ad screen, which only reports whether it was earned. An
// unearned ad and a `giveReward` without a result both end early, with no animation and no events.
void PelloraHomeUI::VideoAdPop(bool isRewardGiven) {
    logInfo("ZT: VideoAdPop: {}", truthText(isRewardGiven));
    const auto reward = isRewardGiven ? appManager().giveReward(RewardTypes::VIDEOAD) : std::nullopt;
    if (!reward) return;
    // The gems were credited by `giveReward` above, hence `isCoinsAlreadyAdded`: the animation
    // only has to show them flying to the counter.
    screens().pushScreen(ScreenType::DiamondsAnimScreen,
                         DiamondsAnimScreenData{.destination = gemIcon,
                                                .targetText = gemsText,
                                                .coinsAdded = reward->hints,
                                                .onPop = ownedBy(this, [this] { onScreenPop(); }),
                                                .isAnim2 = true,
                                                .isCoinsAlreadyAdded = true});

    const EventParams score{{"score", std::to_string(currentProfile().score())}};
    appManager().sendAnalyticsEvent("Home_Rv", score);
    appManager().sendAttributionEventWithBase("Home_Rv", score);
}

// Shared by the ad-free dialog and the gem animation. It lifts the interstitial block
// unconditionally, whoever set it.
void PelloraHomeUI::onScreenPop() {
    UpdateTexts();
    globals().blockInterstitialAds = false;
}

void PelloraHomeUI::onVideoAdLoadedEvent() {
    btnVideoAd->setActive(false);
}

void PelloraHomeUI::onBtnShareClick() {
    playClick();
    // Mail brings another app to the front, so that path waits; the picture is shared at once.
    if (sharesByMail()) {
        delayedCall(this, shareDelay, shareGame);
    } else {
        shareGame();
    }
}

void PelloraHomeUI::ShowQuitPopUp() {
    // Repeated quit requests while the question is open are dropped, so it is never stacked twice.
    if (IsShown) return;
    IsShown = true;
    // Serves both as the "No" button and as `onPop`, so closing the dialog either way clears
    // `IsShown`. Running it twice does no harm. If it never ran, the question could not be opened
    // again.
    const Action stay = ownedBy(this, [this] { OnQuitPop(); });
    screens().pushScreen(ScreenType::ChoiceDialogSmallTwoBtns,
                         ChoiceDialogSmallTwoBtnsData{.title = "Quit Game",
                                                      .message = "Are you sure you want to exit game?",
                                                      .buttonTexts = {"No", "Yes"},
                                                      .buttonCallbacks = {stay, onQuitConfirmation},
                                                      .onPop = stay});
}

void PelloraHomeUI::onQuitConfirmation() {
    // The end of the first session is recorded before the quit is requested, and only if it has
    // not been recorded yet.
    if (!Globals::IsFirstSessionEnds()) Globals::setIsFirstSessionEnds(1);
    engine().requestQuit();
}

}  // namespace pellora
