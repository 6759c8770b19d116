// What `AppManager` sells: the catalogue, the shop's list, buying and restoring.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Owner.h"
#include "foundation/records/IAPProductDef.h"
#include "foundation/state/Constants.h"

namespace pellora {

class Purchases {
public:
    /// Answers once, never inside the call: `Success` when the remote catalogue is stored, else `Failure`.
    /// While the device is offline it goes on trying every two minutes.
    void getInAppProductListFromCloud(Lifetime owner = {}, CallBackDelegate callBackMethod = {});
    /// The shop's rows, unsorted: the ad-free product of the player's country unless they have it, the other
    /// products, and a free row while a rewarded video is ready.
    std::vector<IAPProductDef> getInAppProductListFromLocal();
    bool isIAPDiscAvailable();

    /// Answers once: `Success` when the goods are in the saved profile, else `Failure`. A purchase that
    /// cannot start is answered before the call returns.
    void buyProduct(const IAPProductDef& iapProductDef, Lifetime owner,
                    StatusCallBackDelegate callBackMethod);
    /// Removes the ads for a player who has paid for that. Answers before it returns.
    void RestoreProducts(const StatusCallBackDelegate& callBackMethod);

    /// The product being bought.
    std::optional<IAPProductDef> currentIAPProductDef;
};

}  // namespace pellora
