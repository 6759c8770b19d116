/*
 * Stores the remote catalogue in the local database, builds the shop's rows from it, and starts
 * purchases and restores. `buyProduct` leaves the callback with `AppManager` and the product in
 * `currentIAPProductDef`. When the store reports back, `IAPManager` matches the report against
 * that product and answers the callback. The end of the discount lives in `globals()` and is
 * worked out anew on each call of `isIAPDiscAvailable`.
 */
#include "services/purchases/Purchases.h"

#include <algorithm>

#include "engine/time/Clocks.h"
#include "foundation/core/SchedulerManager.h"
#include "foundation/json/Json.h"
#include "foundation/lifecycle/CheckInternet.h"
#include "foundation/prefs/PrefKeys.h"
#include "foundation/records/FeaturesTypes.h"
#include "foundation/state/Globals.h"
#include "foundation/store/DatabaseManager.h"
#include "foundation/util/CallStack.h"
#include "services/AppManager.h"
#include "services/ads/AdsManager.h"
#include "services/backend/BackendManager.h"
#include "services/profile/CurrentProfile.h"
#include "services/purchases/Catalogue.h"
#include "services/purchases/IAPManager.h"

namespace pellora {

namespace {
using RemoteState = BackendManager::RemoteConfigStates;
using RemoteValues = BackendManager::RemoteConfigData;

constexpr double offlineRetrySeconds = 120;
/// After every product that is paid for.
constexpr int videoRowOrder = 100;

bool storeRemoteCatalogue(const RemoteValues& values) {
    const auto value =
        values.find(std::string(GetDescription(BackendManager::RemoteConfigKeys::IAPProductDef_Live)));
    if (value == values.end()) return false;
    if (value->second == BackendManager::unsetValue) {
        logInfo("No product catalogue in the remote config: the stored one stays");
        return false;
    }
    try {
        // The whole list is parsed before anything is saved, so a malformed catalogue leaves the
        // stored one as it was.
        const auto products = fromJsonOrThrow<std::vector<IAPProductDef>>(value->second);
        if (!products) return false;
        DatabaseManager::SaveIAPConfig(*products);
    } catch (const JsonError& error) {
        logError("Saving IAP : Exception : {} : Stacktrace : {}", error.what(), callStackText());
        return false;
    }
    // Comes after the save, because the store's listing is built from the known products.
    if (IAPManager::instance) IAPManager::instance->relistProducts();
    return true;
}

IAPProductDef videoRow() {
    IAPProductDef row;
    row.productId = "0";
    row.name = "Video Ad";
    row.price = "Free";
    row.tag = "FREE!";
    row.qty = appManager().getRewardsCount(RewardTypes::VIDEOAD);
    row.discQty = 1;
    row.status = Status::YES;
    row.type = IAPProductType::VIDEOAD;
    row.iapOrder = videoRowOrder;
    row.isDiscAvailable = Status::NO;
    row.isDiscActive = Status::NO;
    return row;
}
}  // namespace

void Purchases::getInAppProductListFromCloud(Lifetime owner, CallBackDelegate callBackMethod) {
    // The refresh itself outlasts whoever asked for it.
    const auto answer = [owner = std::move(owner), callback = std::move(callBackMethod)](bool stored) {
        // The callback may be empty, as it is for the offline retry. It is also skipped when its
        // owner is gone, while the catalogue is stored all the same.
        if (callback && owner.alive()) callback(stored ? Constants::Success : Constants::Failure, {});
    };
    CheckInternet::CheckInternetConnection(appOwner(), [this, answer](bool working) {
        if (!working) {
            // The caller is answered with a failure right away, so the retry carries neither owner
            // nor callback. If the device is still offline by then, the retry schedules the next
            // one.
            SchedulerManager::instance->addNewEvent(
                appOwner(), [this] { getInAppProductListFromCloud(); }, offlineRetrySeconds, false,
                "getInAppProductListFromCloud");
            return answer(false);
        }
        // The fetch waits for the backend, which may never start. Its start refreshes the catalogue anyway.
        if (!globals().isBackendInit) return answer(false);
        BackendManager::Instance().GetRemoteConfig(
            appOwner(), [answer](RemoteState state, const RemoteValues& values, const std::string&) {
                // The order of the tests matters: the catalogue is stored only after a successful
                // fetch and with the app in the foreground. One that arrives in the background is
                // dropped and answered as a failure.
                answer(state == RemoteState::Successful && globals().IsAppInFG &&
                       storeRemoteCatalogue(values));
            });
    });
}

std::vector<IAPProductDef> Purchases::getInAppProductListFromLocal() {
    std::vector<IAPProductDef> rows = DatabaseManager::GetIAPProductList();
    const bool isAdFree = currentProfile().isAddFree > 0;
    const std::string adFreeId = IAPManager::GetAdFreeProductID();
    std::erase_if(rows, [&](const IAPProductDef& row) {
        return row.type == IAPProductType::ADFREE && (isAdFree || row.productId != adFreeId);
    });

    if (isIAPDiscAvailable()) std::ranges::for_each(rows, activateDiscount);
    if (const IAPManager* store = IAPManager::instance.get()) {
        for (IAPProductDef& row : rows) {
            const std::string price = store->GetProductPriceFromStore(row.productId);
            // While the store gives no price, the row keeps the `localPrice` it was loaded with.
            if (!price.empty()) row.localPrice = price;
        }
    }
    // Added last, so that neither the discount nor the store's prices touch it.
    if (AdsManager::instance().isRewardedVideoAvailable()) rows.insert(rows.begin(), videoRow());
    return rows;
}

bool Purchases::isIAPDiscAvailable() {
    const DateTime now = clocks().now();
    DateTime& expiry = globals().IAPDiscExpiryTime;
    // Yesterday stands for "no discount". It is set before the first return, so an expiry left by
    // an earlier call cannot survive when no product takes part.
    expiry = now.addDays(-1);
    const auto takesPart = [](const IAPProductDef& row) { return row.isDiscAvailable > 0; };
    if (std::ranges::none_of(DatabaseManager::GetIAPProductList(), takesPart)) return false;

    expiry = getStoredDate(PrefKeys::discountExpiryDt).value_or(expiry);
    // The feature switch can turn the discount on by itself. With no stored date the expiry stays
    // at yesterday, and the switch alone decides; with a stored date of tomorrow the result is
    // true either way.
    return expiry > now || appManager().GetFeaturesConfig(FeaturesTypes::isIAPDiscAvailable);
}

void Purchases::buyProduct(const IAPProductDef& iapProductDef, Lifetime owner,
                           StatusCallBackDelegate callBackMethod) {
    logInfo("ZT: buyProduct: {}", iapProductDef.productId);
    AppManager& app = appManager();
    // The callback is handed over first, since every way out below, and the store's later report,
    // answers through `AppManager`.
    app.oweStatus(std::move(owner), std::move(callBackMethod));
    // Forgets an earlier request, so that its late failure is not taken for this one's.
    currentIAPProductDef.reset();
    try {
        IAPManager& store = *IAPManager::instance;
        if (store.isForSale(iapProductDef.productId)) {
            // Has to be set before the purchase starts: `HandlePurchase` and `OnPurchaseFailed`
            // recognise the request by it.
            currentIAPProductDef = iapProductDef;
            platform::store().purchase(iapProductDef.productId);
            // No answer yet; it comes with the store's report.
            return;
        }
        // The product may be off sale only because the store is not connected. Connecting helps
        // the next attempt, while this one is still answered below.
        store.InitializeIAP();
    } catch (const std::exception& error) {
        logError("{}", error.what());
        return app.answerStatus(Constants::Failure);
    }
    // The ad-free product may be off sale because the player has it already.
    const bool restored =
        iapProductDef.type == IAPProductType::ADFREE && IAPManager::instance->restoreAdFree();
    app.answerStatus(restored ? Constants::Success : Constants::Failure);
}

void Purchases::RestoreProducts(const StatusCallBackDelegate& callBackMethod) {
    // A store that was out of reach so far restores by itself once it answers.
    IAPManager::instance->InitializeIAP();
    const bool restored = IAPManager::instance->restoreAdFree();
    // Calls back directly instead of through the status owed by `AppManager`, so a purchase in
    // progress keeps its own callback.
    if (callBackMethod) callBackMethod(restored ? Constants::Success : Constants::Failure);
}

}  // namespace pellora
