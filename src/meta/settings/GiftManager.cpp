/*
 * Shows a button while a restore gift is waiting, and on a tap claims the gift and tells the
 * player what it held. init() keeps the button hidden until the service answers. onBtnGiftClick()
 * words the message first, then asks for the grant, and on success brings the labels and the home
 * panel up to date before the message appears.
 */
#include "meta/settings/GiftManager.h"

#include <fmt/format.h>

#include "engine/time/Tween.h"
#include "foundation/dialogs/Messages.h"
#include "meta/settings/GameLabels.h"
#include "services/AppManager.h"

namespace pellora {

namespace {
constexpr float waitSeconds = 2;
constexpr const char* unavailable = "Unable to retrieve data restore reward. Please try again later.";
}  // namespace

// With 50 coins, ad-free set and no score, the text reads "You have been rewarded with 50
// diamonds, Ad Free."; each item brings its own leading space.
GiftMessage describeGift(const UserDataRestoreDef& gift) {
    std::vector<std::string> items;
    if (gift.coins != Status::NO) items.push_back(fmt::format(" {} diamonds", gift.coins));
    if (gift.isAdFree == Status::YES) items.emplace_back(" Ad Free");
    // Worked out before the score is added, so a restored game that also sets a score still counts
    // as a plain restore.
    const bool onlyRestores = gift.gameRestore != Status::NO && items.empty();
    if (gift.score != Status::NO) items.push_back(fmt::format(" Score Set to {}", gift.score));

    const char* lead = onlyRestores ? "Your Game Have Been Restored!" : "You have been rewarded with";
    return {onlyRestores ? "Restore" : "Congratulations!", fmt::format("{}{}.", lead, fmt::join(items, ","))};
}

void GiftManager::init() {
    node().setActive(false);
    appManager().GetDataRestoreStatus(this, [this](bool available) { node().setActive(available); });
}

void GiftManager::onBtnGiftClick() {
    if (!appManager().dataRestoreReward) return showInfo("Error", unavailable);
    showWait();
    // Worded now and captured by value, so the later callbacks do not depend on the reward still
    // being held.
    const GiftMessage message = describeGift(*appManager().dataRestoreReward);
    // The gift is granted only once the cloud has confirmed that this device took it.
    appManager().ApplyDataRestore(this, [this, message](bool granted) {
        if (!granted) {
            hideWait();
            node().setActive(false);
            return showInfo("Error", unavailable);
        }
        refreshGameLabels();
        // The home panel stays shown under the settings, so it would keep the offer of what the gift just
        // gave.
        if (PelloraHomeUI::Instance) PelloraHomeUI::Instance->UpdateAdFreeButton();
        delayedCall(this, waitSeconds, [this, message] {
            hideWait();
            node().setActive(false);
            showInfo(message.title, message.text);
        });
    });
}

}  // namespace pellora
