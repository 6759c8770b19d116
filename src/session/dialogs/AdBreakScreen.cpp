/*
 * Shows a short notice with a gem reward and closes itself. The OK button, the back button, the
 * end of the ad and the three-second timer all lead to `close`; `Init` sets up the last two afresh
 * for each opening.
 */
#include "session/dialogs/AdBreakScreen.h"

#include "engine/kit/Kit.h"
#include "engine/time/Tween.h"
#include "foundation/core/EventBusManager.h"
#include "foundation/records/RewardRecords.h"
#include "services/AppManager.h"
#include "session/dialogs/DialogData.h"

namespace pellora {

namespace {
// Seconds from the opening.
constexpr float appearTime = 0.05f;
constexpr float adTime = 1;
constexpr float closeTime = 3;
}  // namespace

void AdBreakScreen::onCreate() {
    using namespace kit;
    Dialog& box = dialog(node(), "AD BREAK");
    icon(box, icons::coffee, 190, colors::gold);
    paragraph(box, "Rest your eyes for a moment.\nThese gems are on us!");

    Node& reward = row(card(box, "reward").node().sized(metrics::buttonWidth, 170), 0, 22).node();
    keepWithinParent(reward, metrics::margin);
    picture(reward, "gem", 110);
    adRewardText = &word(reward, "", 104);

    button(box, "ok", Tone::Go).label("OK").onClick(this, &AdBreakScreen::onBtnOk);
}

void AdBreakScreen::Init(const std::any& data) {
    const auto* record = unpackRecord<AdBreakScreenData>(data);
    if (!record) return;
    // Drops the timers and the subscription of an earlier opening, which could otherwise close
    // this one too soon.
    opening_.cancelAll();
    adRewardText->setText(fmt::format("+{}", appManager().getRewardsCount(RewardTypes::ADBREAK)));
    setOnPop(record->onPop);
    EventBusManager::subscribe(EvtType::OnInterstitialClosed, opening_,
                               [this] { onAdbreakInterstitialClosed(); });

    // Zero scale hides the notice until it is put in place 0.05 seconds later.
    node().scale = Vec2(0);
    delayedCall(opening_, appearTime, [this] {
        node().setLocalPosition({0, 0});
        node().scale = Vec2(1);
    });
    if (record->showInterstial) delayedCall(opening_, adTime, record->showInterstial);
    delayedCall(opening_, closeTime, [this] { close(); });
}

void AdBreakScreen::CleanUp() {
    ClosableScreen::CleanUp();
    // Without this, timers still pending could ask for the ad, or close the screen again, after it
    // has gone.
    opening_.cancelAll();
}

}  // namespace pellora
