// Opening and closing the daily bonus, and showing its calendar.
#include "meta/daily/DailyBonusScreen.h"

#include "engine/kit/Kit.h"
#include "engine/time/Clocks.h"
#include "foundation/dialogs/DialogSize.h"
#include "foundation/state/Globals.h"
#include "meta/home/PelloraHomeUI.h"
#include "services/AppManager.h"
#include "services/ads/AdsManager.h"

namespace pellora {

namespace {
constexpr float tabletScale = 0.75f;
constexpr float popUpSeconds = 0.5f;
constexpr float countdownStep = 0.2f;
constexpr float bobHeight = 12;
constexpr float bobSeconds = 1.8f;

std::string countdownText(DateTime now) {
    constexpr int secondsPerDay = 24 * 3600;
    // At 21:30:15, 77415 seconds of the day have passed and 8985 are left, shown as 02:29:45. At
    // midnight exactly it shows 24:00:00.
    const int left = secondsPerDay - (now.hour() * 3600 + now.minute() * 60 + now.second());
    return fmt::format("Next Reward\n{:02}:{:02}:{:02}", left / 3600, left / 60 % 60, left % 60);
}
}  // namespace

void DailyBonusScreen::Init(const std::any& data) {
    const auto* record = unpackRecord<DailyBonusScreenData>(data);
    // Without its record the screen stays as it was, and nothing is loaded.
    if (!record) return;
    setOnPop(record->onPop);
    dailyRewardStatus =
        appManager().isDRAvailable_v2(false) ? DailyRewardState::Available : DailyRewardState::Unavailable;
    calendar.drawLastReward();
    loadDailyReward();
    AdsManager::instance().destroyBanner();
    setScreenSize();
    popUp(record->isAnimOff);
    testBtn->setActive(Globals::DevUser());
}

void DailyBonusScreen::setScreenSize() const {
    dialog->scale = Vec2(1);
    // An iPad gets the fixed scale and skips setDialogSize.
    if (!AppManager::IsIpadByModel()) return setDialogSize(*dialog);
    dialog->scale = Vec2(tabletScale);
    logInfo("ZT: Daily Bonus Screen Scale: {}", tabletScale);
}

void DailyBonusScreen::popUp(bool isAnimOff) const {
    // In place of the stack's slide.
    tween::cancel(node());
    // The cancelled slide may have left the node off to the side, so x returns to 0 and y is kept.
    node().setLocalPosition({0, node().localPosition().y});

    // The pop-up scales the dialog's parent, because the dialog's own scale holds the tablet size
    // from setScreenSize.
    Node& body = *dialog->parent();
    tween::cancel(body);
    body.scale = Vec2(isAnimOff ? 1 : 0);
    if (!isAnimOff) tween::scale(body, 1.0f, popUpSeconds).ease(Ease::OutBack);
}

// Reports a close only if nothing was claimed on this visit: a claim sets a status that matches
// neither test, and a reload does not set it back.
void DailyBonusScreen::OnBtnBack() {
    if (dailyRewardStatus == DailyRewardState::Available) report("close", "av", "0");
    if (dailyRewardStatus == DailyRewardState::Unavailable) report("close", "na", "0");
    ClosableScreen::OnBtnBack();
}

void DailyBonusScreen::CleanUp() {
    ClosableScreen::CleanUp();
    running.cancelAll();
    // Cleared along with lowering the counter, or a later onLateUpdate could lift it again.
    isset = false;
    liftGemCounter(false);
}

void DailyBonusScreen::report(const std::string& what, const std::string& value1, const std::string& value2) {
    appManager().sendAttributionEventWithBase("DR", {{"dis", what}, {"val1", value1}, {"val2", value2}});
}

// Every claim ends here, whether the gems have arrived or the video was not earned, and so does
// the countdown at midnight. Cancelling first ends the old countdown before a new one can start,
// and clearing isClaiming lets beginClaim succeed again.
void DailyBonusScreen::loadDailyReward() {
    running.cancelAll();
    isClaiming = false;
    calendar.load();
    PelloraHomeUI::Instance->UpdateTexts();

    const bool isDue = appManager().isDRAvailable_v2(false);
    initScreen(isDue);
    // Must come before checkAndRunTimer, which hides this button again when no reward is due.
    set2xClaimBtn();
    checkAndRunTimer(isDue);
}

void DailyBonusScreen::initScreen(bool status) {
    // The chest pictures stay on their last frame after a claim, so they are stopped and hidden
    // here.
    tween::cancel(lastMainDRAnimRect->node());
    lastMainDRAnimRect->node().setActive(false);
    for (const DailyReward& day : calendar.dailyRewardList_main) {
        const DailyBonusItem_main& cell = *mainItems[day.id];
        // The last day hides its amount until runRewardAnim_main writes it into the cell.
        const bool isSurprise = &cell == mainItems.back();
        cell.init_main(day.itemOrder, isSurprise ? std::nullopt : std::optional(day.itemQty));
        // The index names the next day to claim. At index 2 with a reward due, cells 0 and 1 are
        // claimed, 2 is offered and the others stay plain; with none due, 2 is plain as well.
        if (day.id == calendar.currentRewardIndex_main && status) cell.setActive_main();
        if (day.id < calendar.currentRewardIndex_main) cell.setClaimed_main();
    }
    initTopBarReward();
}

void DailyBonusScreen::initTopBarReward() {
    topParticlesAnimRect->node().setActive(false);
    for (const DailyReward& gift : DailyCalendar::dailyRewardList_top) {
        monthlyItems[gift.id]->init_top(gift.itemOrder);
        // Includes the index itself, since this one names the last gift claimed, unlike the
        // streak's index.
        if (gift.id <= calendar.monthlyClaimedRewardIndex_top) monthlyItems[gift.id]->setClaimed_top();
    }
    topDayText->setText(std::to_string(calendar.userDayCount_top));
    barFillImage->fillAmount = calendar.monthFill();

    const auto gift = calendar.offeredGift();
    topParticle->setActive(gift.has_value());
    if (!gift) return;
    const DailyBonusItem_main& cell = *monthlyItems[gift->id];
    cell.setActive_top();
    topParticle->setLocalPosition(cell.node().localPosition());
    // Repeats until init_top or openGift cancels it.
    tween::moveLocalY(cell.giftImage->node(), bobHeight, bobSeconds).ease(Ease::Punch).repeat(Tween::forever);
}

void DailyBonusScreen::set2xClaimBtn() const {
    const bool hasVideo = AdsManager::instance().isRewardedVideoAvailable();
    btnClaim2x->node().setActive(hasVideo);
    btnClaim2x->setInteractable(hasVideo);
}

// The countdown runs only when no reward is due, in the place of both claim buttons.
void DailyBonusScreen::checkAndRunTimer(bool status) {
    btnClaim->node().setActive(status);
    btnClaim->setInteractable(status);
    timerText->node().setActive(!status);
    if (status) return;
    btnClaim2x->node().setActive(false);
    startSequence(running, updateRemainingTime());
}

Sequence DailyBonusScreen::updateRemainingTime() {
    // Kept from the start of the sequence, so the loop sees midnight as a change of date and not
    // as a countdown reaching zero.
    const DateTime today = clocks().now().date();
    // Midnight waits for a gift that is being opened, which reloads by itself.
    while (clocks().now().date() == today || isClaiming) {
        timerText->setText(countdownText(clocks().now()));
        co_await gameSeconds(countdownStep);
    }
    // The reload cancels the scope that this sequence runs in, so it has to be the last step.
    loadDailyReward();
}

void DailyBonusScreen::test() {
    DailyCalendar::backdateLastClaim();
    loadDailyReward();
}

}  // namespace pellora
