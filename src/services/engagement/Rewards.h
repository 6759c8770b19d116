// What `AppManager` gives and charges: video rewards, the revive price, the daily bonus, the restore gift.
#pragma once

#include <functional>
#include <optional>

#include "engine/core/Owner.h"
#include "foundation/records/RewardRecords.h"
#include "platform/cloud/Document.h"

namespace pellora {

class Rewards {
public:
    /// The reward of that `RewardTypes` number. None if the features config has a list without it.
    std::optional<RewardDef> getReward(int type);
    /// Its gems; 0 for none.
    int getRewardsCount(int type);
    /// Adds its gems to the profile and saves it.
    std::optional<RewardDef> giveReward(int type);
    /// The price of a revive in gems.
    int GetRevive();

    /// Whether the daily bonus can be claimed. Asking `forPopup` also keeps the pop-ups apart.
    bool isDRAvailable_v2(bool forPopup);
    bool doShowDRNoti() { return isDRAvailable_v2(false); }

    /// Whether the maker has left the player a gift. A gift already found is answered before it returns; a
    /// failed read is not answered.
    void GetDataRestoreStatus(Lifetime owner, std::function<void(bool)> IsRewardAvailable);
    /// Takes `dataRestoreReward` from the cloud and grants it once the cloud confirms that it was still
    /// there, so that it is granted once whatever the other copies of the data folder do, and never again
    /// after a crash. Answers whether it was granted, if `owner` is still there. The gift is forgotten either
    /// way: a gift that could not be taken is read again the next time.
    void ApplyDataRestore(Lifetime owner = {}, std::function<void(bool)> granted = {});
    /// The gift found and not yet applied.
    std::optional<UserDataRestoreDef> dataRestoreReward;

private:
    void grant(const UserDataRestoreDef& gift);

    /// The gift's document as it was read, which the cloud must still hold when it is taken.
    platform::Fields giftAsRead_;
    /// A read that was under way when a gift was applied still shows that gift, and must not bring it back.
    int giftsApplied_ = 0;
};

}  // namespace pellora
