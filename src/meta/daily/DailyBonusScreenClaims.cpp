// Claiming a day's gems or a gift, and the show that follows.
#include "engine/audio/AudioSource.h"
#include "engine/kit/Kit.h"
#include "foundation/screens/ScreenData.h"
#include "foundation/state/Globals.h"
#include "meta/daily/DailyBonusScreen.h"
#include "meta/home/PelloraHomeUI.h"
#include "services/AppManager.h"
#include "services/profile/CurrentProfile.h"

namespace pellora {

namespace {
constexpr float videoDelay = 0.2f;
constexpr float daySeconds = 0.1f;
constexpr float chestSeconds = 1.4f;
constexpr float giftSeconds = 1.2f;
constexpr int chestFrames = 5;
constexpr int burstFrames = 6;
constexpr int liftedOrder = Canvas::overWorld + 4;

// Runs before any gems fly, which is why flyGems passes isCoinsAlreadyAdded.
void saveGems(int gems) {
    currentProfile().AddCurrency(gems);
    appManager().updateUserProfile(globals().userProfile, false);
}

void playSound(AudioSource& source) {
    if (globals().gameSettings.sounds) source.play();
}

/// Runs through the pictures "<art>-0", "<art>-1" and so on.
Tween playFrames(Image& image, const char* art, int count, float seconds) {
    // Keeps the pointer in art and not a copy of the text, so art must outlive the tween, as a
    // string literal does.
    const auto show = [&image, art](int frame) {
        image.sprite = Sprite::art(fmt::format("{}-{}", art, frame));
    };
    // Set before the node is activated, so that the last picture of an earlier run does not flash
    // up.
    show(0);
    tween::cancel(image.node().setActive(true));
    // Turns a total time into frames per second: 6 frames in 1.2 seconds make 5.
    return tween::frames(image.node(), count, static_cast<float>(count) / seconds, show);
}

void fadeIn(Node& node, float seconds) {
    // An older fade would go on writing alpha over the new one.
    tween::cancel(node);
    node.alpha = 0;
    tween::alpha(node, 1, seconds);
}
}  // namespace

bool DailyBonusScreen::beginClaim() {
    // Only loadDailyReward clears this flag, so each path that begins a claim has to end in a
    // reload or the buttons stay dead.
    if (isClaiming) return false;
    isClaiming = true;
    playClick();
    btnClaim->setInteractable(false);
    btnClaim2x->setInteractable(false);
    return true;
}

void DailyBonusScreen::onBtnClaimClick_main() {
    // Availability is tested first, because beginClaim already locks the screen when it returns
    // true.
    if (!appManager().isDRAvailable_v2(false) || !beginClaim()) return;
    const int gems = calendar.nextReward().itemQty;
    dailyRewardStatus = DailyRewardState::FreeClaimed;
    report("claim", std::to_string(gems), "free");
    runRewardAnim_main(gems);
}

void DailyBonusScreen::onBtnClaim2xClick() {
    if (!beginClaim()) return;
    delayedCall(running, videoDelay, [this] {
        // The callback belongs to running, so once a close has cancelled that scope, the end of
        // the video no longer reaches this screen.
        screens().pushScreen(
            ScreenType::VideoAd,
            VideoAdData{.onPop = ownedBy(running, [this](bool earned) { onVideoAdPop(earned); }),
                        .adPlacement = "DailyReward"});
    });
}

void DailyBonusScreen::onVideoAdPop(bool status) {
    // No reward was earned, and the reload makes the buttons usable again.
    if (!status) return loadDailyReward();
    const DailyReward& day = calendar.nextReward();
    // A day worth 50 gems pays 100.
    const int gems = 2 * day.itemQty;
    dailyRewardStatus = DailyRewardState::ClaimedRv;
    report("multi", std::to_string(gems), std::to_string(day.itemOrder));
    runRewardAnim_main(gems);
}

void DailyBonusScreen::runRewardAnim_main(int rewardQty) {
    // Looked up before the calendar is updated, while the index still names the day being claimed.
    const DailyBonusItem_main& cell = *mainItems[calendar.currentRewardIndex_main];
    calendar.setNextRewardStatus_main();
    saveGems(rewardQty);

    setUserCoinsUI();
    cell.qtyText->setText(std::to_string(rewardQty));
    const bool isChest = &cell == mainItems.back();
    if (isChest) {
        openChest(cell);
    } else {
        cell.fadeTickIn(0.6f).onComplete(running, [&cell] { cell.setOffered(false); });
    }
    const float wait = isChest ? chestSeconds : daySeconds;
    // On a plain day the gems leave after 0.05 seconds and the reload follows 0.1 seconds after
    // they arrive. For the chest these are 0.7 and 1.4 seconds.
    delayedCall(running, wait / 2,
                [this, &cell, rewardQty, wait] { flyGems(cell.diaImage->node(), rewardQty, false, wait); });
}

void DailyBonusScreen::openChest(const DailyBonusItem_main& cell) {
    playSound(*mainGiftAudioSource);
    // The tick starts at 0.8 seconds and is full at 1.6, shortly after the chest's frames end at
    // 1.4.
    cell.fadeTickIn(0.8f).delay(0.8f);
    fadeIn(cell.qtyText->node(), 0.3f);
    // Only made transparent, since its node is still the place the gems fly from.
    cell.diaImage->color.a = 0;
    playFrames(*lastMainDRAnimRect, "daily/chest", chestFrames, chestSeconds).onComplete(running, [&cell] {
        cell.setOffered(false);
        // Counted from the end of the frames, the amount fades between 1.9 and 2.1 seconds after
        // the start.
        tween::alpha(cell.qtyText->node(), 0, 0.2f).delay(0.5f);
    });
}

void DailyBonusScreen::onBtnClaimClick_top() {
    const auto gift = calendar.offeredGift();
    // With no gift on offer this returns before beginClaim, so the other claims stay open.
    if (!gift || !beginClaim()) return;
    dailyRewardStatus = DailyRewardState::ClaimedMonthly;
    report("claim", std::to_string(gift->itemQty), "monthly");
    calendar.setNextRewardStatus_top();
    saveGems(gift->itemQty);

    setUserCoinsUI();
    startSequence(running, openGift(*gift));
}

// Takes the gift by value, because the sequence goes on after the caller's own copy is gone.
Sequence DailyBonusScreen::openGift(DailyReward gift) {
    const DailyBonusItem_main& cell = *monthlyItems[gift.id];
    playSound(*topGiftAudioSource);
    // Ends the endless bobbing that initTopBarReward started.
    tween::cancel(cell.giftImage->node());
    cell.giftImage->color.a = 0;
    topParticle->setActive(false);
    topAnimText->setText(fmt::format("+{}", gift.itemQty));
    fadeIn(topAnimText->node(), 0.3f);
    topParticlesAnimRect->node().setLocalPosition(cell.node().localPosition());
    playFrames(*topParticlesAnimRect, "daily/burst", burstFrames, giftSeconds);

    // If the screen closes during this wait, the rest is dropped, but the gems were saved before
    // the sequence began.
    co_await gameSeconds(giftSeconds);
    tween::alpha(topAnimText->node(), 0, 0.4f);
    // The reload needs no further delay here, as the burst has already played out.
    flyGems(cell.giftImage->node(), gift.itemQty, true, 0);
}

void DailyBonusScreen::flyGems(Node& source, int gems, bool showsAmount, float reloadDelay) {
    // Both the callback and the delayed reload belong to running, so neither acts on a screen that
    // has closed in the meantime.
    const Action reloadSoon = ownedBy(
        running, [this, reloadDelay] { delayedCall(running, reloadDelay, [this] { loadDailyReward(); }); });
    const auto arrived = [reloadSoon] {
        // Not tied to running, so the home screen's counter is refreshed even if this screen has
        // closed.
        PelloraHomeUI::Instance->UpdateTexts();
        reloadSoon();
    };
    screens().pushScreen(ScreenType::DiamondsAnimScreen,
                         DiamondsAnimScreenData{.source = source,
                                                .destination = PelloraHomeUI::Instance->gemIcon,
                                                .targetText = PelloraHomeUI::Instance->gemsText,
                                                .coinsAdded = gems,
                                                .onPop = arrived,
                                                .isAnim2 = true,
                                                .dontShowText = !showsAmount,
                                                .isCoinsAlreadyAdded = true});
}

void DailyBonusScreen::onLateUpdate() {
    if (!isset) return;
    const ScreenType top = screens().GetCurrentScreenType();
    // Checked on each late update, so the counter drops back as soon as any other screen is on top
    // and rises again when that one goes.
    liftGemCounter(top == ScreenType::DailyBonusScreen || top == ScreenType::DiamondsAnimScreen);
}

void DailyBonusScreen::liftGemCounter(bool lifted) {
    PelloraHomeUI::Instance->gemIcon->parent()->sortOrder =
        lifted ? std::optional(liftedOrder) : std::nullopt;
}

}  // namespace pellora
