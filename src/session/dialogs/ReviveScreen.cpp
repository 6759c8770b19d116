/*
 * Offers to continue a lost game for gems or a video while a clock runs down. Init resets the
 * screen and fades the background in, showDialog then brings up the box and starts the clock, and
 * onUpdate counts it down. Paying, a rewarded video, running out of time and going back all end by
 * raising OnSweep, with true for a revival and false for none, and popping the screen. The flags
 * isPaused and isShopOpen govern whether the clock may move.
 */
#include "session/dialogs/ReviveScreen.h"

#include "board/sand/GameOverFlow.h"
#include "engine/Engine.h"
#include "engine/core/Strings.h"
#include "engine/kit/Kit.h"
#include "engine/time/Clocks.h"
#include "engine/time/Tween.h"
#include "foundation/dialogs/DialogSize.h"
#include "foundation/screens/ClosableScreen.h"
#include "foundation/screens/ScreenData.h"
#include "foundation/screens/ScreensManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/state/Globals.h"
#include "foundation/state/UIGlobals.h"
#include "services/AppManager.h"
#include "services/ads/AdsManager.h"
#include "services/profile/CurrentProfile.h"
#include "session/SandGameManager.h"

namespace pellora {

namespace {
constexpr float fadeInSeconds = 0.3f;
constexpr float growSeconds = 0.25f;
constexpr float tabletScale = 0.75f;
/// While the clock runs the background thins out, to show the board that is at stake.
constexpr float thinningDelay = 2;
constexpr float thinningSeconds = 5;
constexpr float thinnedShare = 0.5f;
constexpr int urgentSeconds = 3;
constexpr float tickScale = 1.25f;

// Needs no screen, so the shop can call it whatever has become of this one.
void updateHud() {
    SandGameManager::Instance->UpdateHUD();
}
}  // namespace

void ReviveScreen::onCreate() {
    constexpr float clockSize = 310;
    constexpr float ringWidth = 30;
    // A shape with a clear fill and a border of 30, used for both the track and the circle above
    // it.
    const auto ring = [](Color color) {
        return ShapeStyle{ShapeStyle::round, Color::clear(), Color::clear(), ringWidth, color};
    };

    kit::Dialog& box = kit::dialog(node(), "CONTINUE?");
    box.closeButton().onClick.add(this, &ReviveScreen::OnBtnBack);
    bgImg = &box.scrim();
    dialog = &box.node();

    Node& clock = dialog->addChild("clock").sized(clockSize, clockSize + kit::metrics::gap);
    Node& face = clock.addChild("face").anchor(Anchor::Top).sized(clockSize, clockSize);
    face.add<Shape>(kit::colors::card, ShapeStyle::round);
    face.addChild("track").stretch().add<Shape>(ring(kit::colors::well));
    continueCircle = &face.addChild("circle").stretch().add<Shape>(ring(kit::colors::gold));
    // The arc shrinks with the time left and bares the track beneath it.
    continueCircle->fillMethod = FillMethod::Radial;
    continueTimerText = &kit::label(face, "", 170);

    reviveGemsText = &kit::button(*dialog, "revive-gems", kit::Tone::Go)
                          .picture("gem")
                          .label("")
                          .onClick(this, &ReviveScreen::onBtnPurchaseClick)
                          .text();
    btnVideoAd = &kit::button(*dialog, "revive-video", kit::Tone::Video)
                      .icon(kit::icons::video)
                      .label("FREE")
                      .onClick(this, &ReviveScreen::onBtnVideoAdClick)
                      .node();
}

void ReviveScreen::Init(const std::any& data) {
    // Stops the timers and tweens of an earlier opening before their targets are reset below.
    CleanUp();
    // An offer that opens while the app is in the background stays paused until onFocus reports
    // its return.
    isPaused = !engine().focused();
    isShopOpen = false;
    node().setLocalPosition({0, 0});
    dialog->setActive(false);
    bgImg->color.a = 0;
    btnVideoAd->scale = Vec2(0);
    appManager().updateUserProfile(globals().userProfile, false);
    reviveGemsText->setText(grouped(appManager().GetRevive()));

    const auto* record = unpackRecord<ContinueScreenData>(data);
    if (!record) return;
    appManager().currentScene("GAME_END");
    OnSweep.add(this, record->hammerClick);
    fadeBackground(0, 1, fadeInSeconds);
    // Waits for the fade to end, because initTimer starts a second fade of the same background,
    // from full.
    delayedCall(opening_, fadeInSeconds, [this] { showDialog(); });
    appManager().sendAttributionEvent("OOM", scoreAndTimeEventParams());
}

void ReviveScreen::CleanUp() {
    OnSweep.clear();
    isTimerRunning = false;
    opening_.cancelAll();
    dimming_.cancelAll();
    tween::cancel(*btnVideoAd);
    SoundManager::instance->stopCountDownTimer();
}

void ReviveScreen::showDialog() {
    dialog->setActive(true);
    setDialogSize(*dialog);
    // Comes after setDialogSize, as it replaces the scale and does not multiply it.
    if (AppManager::IsIpadByModel()) dialog->scale = Vec2(tabletScale);
    tween::value(opening_, 0, 1, growSeconds / 2, [this](float alpha) { dialog->alpha = alpha; });
    dialog->alpha = 0;

    initTimer();
    uiGlobals().isDeveloperUser = appManager().isDeveloper();
    globals().blockInterstitialAds = false;
    setVideoBtnStatus();
}

void ReviveScreen::setVideoBtnStatus() {
    btnVideoAd->setActive(AdsManager::instance().isRewardedVideoAvailable());
    // Grows from the scale of 0 that Init gave it.
    tween::scale(*btnVideoAd, 1, growSeconds).ease(Ease::OutBack);
}

void ReviveScreen::initTimer() {
    continueTimer = continueTime;
    continueCircle->fillAmount = 1;
    showSecondsLeft(static_cast<int>(continueTime));
    isTimerRunning = true;
    // Holds for 2 seconds, then falls to half over the next 5, so it gets there 7 seconds after
    // the clock starts.
    fadeBackground(1, thinnedShare, thinningSeconds, thinningDelay);
}

void ReviveScreen::fadeBackground(float from, float to, float seconds, float delay) {
    tween::value(dimming_, from, to, seconds, [this](float share) {
        // A share of the scrim's own alpha, so that 1 means its usual darkness.
        bgImg->color.a = share * kit::colors::scrim.a;
    }).delay(delay);
}

void ReviveScreen::onUpdate() {
    // An offer that another dialog covers cannot be taken, so it must not run out either.
    if (!isTimerRunning || isPaused || screens().GetCurrentScreenType() != ScreenType::ReviveScreen) return;
    // Tested before the time is taken off: the frame that reaches zero still draws an empty ring
    // and a 0, and the next one gives up.
    if (continueTimer <= 0) return pop();

    continueTimer -= clocks().deltaTime();
    continueCircle->fillAmount = clamp01(continueTimer / continueTime);
    // Rounded up, so 4.2 seconds left read as 5 and 4.0 as 4. The comparison lets a number and its
    // sound through just once, and a slow frame from 2.1 to 0.6 goes from 3 straight to 1.
    if (const int seconds = static_cast<int>(std::ceil(continueTimer)); seconds < shownSeconds_) {
        showSecondsLeft(seconds);
    }
}

void ReviveScreen::showSecondsLeft(int seconds) {
    shownSeconds_ = seconds;
    SoundManager::instance->PlayCountDownSound();
    continueTimerText->setText(std::to_string(seconds));
    continueTimerText->node().scale = Vec2(tickScale);
    tween::scale(continueTimerText->node(), 1, growSeconds).ease(Ease::OutQuad);
    continueCircle->borderColor = seconds <= urgentSeconds ? kit::colors::red : kit::colors::gold;
}

void ReviveScreen::onFocus(bool focused) {
    // holdCountdown has stopped the clock for the shop or the video, and a returning focus must
    // not start it again.
    if (isShopOpen) return;
    isPaused = !focused;
    if (focused) {
        SoundManager::instance->resumeCountDownTimer();
    } else {
        SoundManager::instance->pauseCountDownTimer();
    }
}

void ReviveScreen::holdCountdown() {
    SoundManager::instance->stopCountDownTimer();
    isPaused = true;
    globals().blockInterstitialAds = true;
}

void ReviveScreen::onBtnPurchaseClick() {
    playClick();
    holdCountdown();
    const int price = appManager().GetRevive();
    // An exact balance is enough. With 40 gems and a price of 50 the shop opens instead, and its
    // closing refreshes the HUD without buying the revival.
    if (currentProfile().currency < price) {
        isShopOpen = true;
        return screens().pushScreen(ScreenType::ShopManager, ShopData{.onPop = updateHud});
    }
    currentProfile().SubtractCurrency(price);
    appManager().updateUserProfile(globals().userProfile, true);
    updateHud();
    SoundManager::instance->PlayReviveSound();
    revive("Revive_Coins", "Revive_Coins");
}

void ReviveScreen::onBtnVideoAdClick() {
    playClick();
    holdCountdown();
    isShopOpen = true;
    screens().pushScreen(
        ScreenType::VideoAd,
        VideoAdData{.onPop = ownedBy(opening_, [this](bool rewarded) { onVideoAdPop(rewarded); })});
}

void ReviveScreen::onVideoAdPop(bool isGiveReward) {
    globals().blockInterstitialAds = false;
    if (isGiveReward) revive("Revive_Rv", "Rv_Revive");
}

void ReviveScreen::revive(const std::string& analyticsEvent, const std::string& attributionEvent) {
    // Raised before the pop, as CleanUp empties OnSweep.
    OnSweep.raise(true);
    const EventParams score{{"score", std::to_string(currentProfile().score())}};
    appManager().sendAnalyticsEvent(analyticsEvent, score);
    appManager().sendAttributionEventWithBase(attributionEvent, score);
    screens().popScreen(ScreenType::ReviveScreen);
}

void ReviveScreen::OnBtnBack() {
    playClick();
    pop();
}

void ReviveScreen::pop() {
    // Keeps onUpdate from giving up a second time, should it run before the screen is gone.
    isTimerRunning = false;
    globals().blockInterstitialAds = false;
    OnSweep.raise(false);
    screens().popScreen(ScreenType::ReviveScreen);
}

}  // namespace pellora
