/*
 * Turns the product catalogue into the store's listing, and turns the payments that the store
 * reports into goods in the profile. `onCreate` subscribes to the store's signals, `InitializeIAP`
 * connects, and `OnInitialized` then restores the ad removal. A new payment is granted, flushed to
 * storage and confirmed in that order, and only after that does a waiting buyer get an answer.
 * `AppManager` holds the state shared with the buying side: the product being bought and the
 * callback that is owed.
 */
#include "services/purchases/IAPManager.h"

#include <algorithm>

#include "foundation/core/Singleton.h"
#include "foundation/profile/UserProfile.h"
#include "foundation/state/Globals.h"
#include "platform/storage/Preferences.h"
#include "services/AppManager.h"
#include "services/purchases/AdFreeTiers.h"
#include "services/purchases/Catalogue.h"
#include "services/purchases/Grants.h"
#include "services/purchases/PurchaseReports.h"

namespace pellora {

using platform::store;

namespace {
std::vector<platform::ProductDefinition> storeListing() {
    using Kind = platform::ProductKind;
    std::vector<platform::ProductDefinition> listing;
    for (const IAPProductDef& product : knownProducts()) {
        if (!canBeGranted(product)) continue;
        // Only the ad removal is listed as non-consumable, so the store can go on reporting it as
        // owned, which `restoreAdFree` relies on. Everything else can be bought again.
        listing.push_back(
            {.id = product.productId,
             .kind = product.type == IAPProductType::ADFREE ? Kind::NonConsumable : Kind::Consumable,
             .title = product.name,
             .listPrice = product.price});
    }
    return listing;
}

/// For a payment that nobody is waiting for: the product as the shop would offer it now.
std::optional<IAPProductDef> productOnOffer(const std::string& productId) {
    std::optional<IAPProductDef> product = knownProduct(productId);
    // The discount changes this local copy only, not the catalogue.
    if (product && appManager().isIAPDiscAvailable()) activateDiscount(*product);
    return product;
}

/// Lets the store forget a payment, but only once its goods are safely stored.
bool confirmOnceSaved(const platform::Purchase& purchase) {
    // Confirming first would lose the goods if the flush then failed, because the store would not
    // deliver the payment again.
    if (!platform::prefs().flush()) return false;
    store().confirm(purchase);
    return true;
}
}  // namespace

void IAPManager::onCreate() {
    // A second instance stops here without subscribing, otherwise one payment would be handled
    // twice.
    if (!claimInstance(instance, *this)) return;
    node().name = "IAPManager";
    store().purchased.add(this, &IAPManager::HandlePurchase);
    store().purchaseFailed.add(this, &IAPManager::OnPurchaseFailed);
}

void IAPManager::InitializeIAP() {
    // `buyProduct` and `RestoreProducts` call this too, so it must do nothing once connected.
    // After a failed set-up `connected_` is still false, and the next call tries again.
    if (IsInitialized()) return;
    store().initialize(storeListing(), this, [this](const platform::Outcome& outcome) {
        if (!outcome.ok()) return OnInitializeFailed(*outcome.error);
        OnInitialized();
    });
}

void IAPManager::OnInitialized() {
    // Must be set first: `restoreAdFree` gives up while the store is not connected.
    connected_ = true;
    restoreAdFree();
}

void IAPManager::OnInitializeFailed(const std::string& error) {
    logInfo("The store could not be set up: {}", error);
}

void IAPManager::relistProducts() {
    // The empty callback means that `OnInitialized` does not run a second time. An unconnected
    // store needs no call, since `InitializeIAP` builds the listing afresh when it connects.
    if (IsInitialized()) store().initialize(storeListing(), this, {});
}

std::string IAPManager::GetAdFreeProductID() {
    return std::string(adFreeProductIdFor(globals().userProfile->country));
}

std::optional<platform::Product> IAPManager::productForSale(const std::string& id) const {
    // Empty in three cases: the store is not connected, it does not know the id, or it lists the
    // product as not available.
    std::optional<platform::Product> product = IsInitialized() ? store().product(id) : std::nullopt;
    return product && product->availableToPurchase ? product : std::nullopt;
}

std::string IAPManager::GetProductPriceFromStore(const std::string& id) const {
    const std::optional<platform::Product> product = productForSale(id);
    return product ? product->localizedPrice : std::string();
}

bool IAPManager::restoreAdFree() const {
    if (!IsInitialized() || !globals().userProfile) return false;
    // Looks at the ad-free products of all countries, not just the one from `GetAdFreeProductID`,
    // so the purchase still counts after the profile's country changes.
    const bool paidFor = std::ranges::any_of(knownProducts(), [](const IAPProductDef& row) {
        const std::optional<platform::Product> product = store().product(row.productId);
        return row.type == IAPProductType::ADFREE && product && product->owned;
    });
    if (paidFor) HandleAdFreeNonConsumable();
    return paidFor;
}

// A payment that is not confirmed here comes back at the next start.
void IAPManager::HandlePurchase(const platform::Purchase& purchase) {
    const std::optional<platform::Product> listed = store().product(purchase.productId);
    const bool lasts = listed && listed->kind == platform::ProductKind::NonConsumable;
    logInfo("ZT: HandlePurchase: {}, {}", purchase.productId, lasts ? "NonConsumable" : "Consumable");
    // Without a profile there is nowhere to put the goods. The payment stays unconfirmed, so it is
    // delivered again later.
    if (!globals().userProfile) return;
    // The goods were stored earlier but the confirmation did not get through, for example because
    // the app was killed in between. Only the confirmation is made up for; granting again would
    // double the goods.
    if (isAlreadyGranted(purchase.transactionId)) {
        confirmOnceSaved(purchase);
        return;
    }

    AppManager& app = appManager();
    // If an old payment for product A arrives while the player is buying B, the ids differ: A is
    // granted from the catalogue, and B stays pending for its own payment.
    const bool awaited =
        app.currentIAPProductDef && app.currentIAPProductDef->productId == purchase.productId;
    // An awaited purchase uses the very definition the buyer chose, with its discount. The
    // exchange empties the field, so a second payment for the same product is not taken for the
    // awaited one.
    const std::optional<IAPProductDef> product =
        awaited ? std::exchange(app.currentIAPProductDef, std::nullopt) : productOnOffer(purchase.productId);

    const bool granted = product && grantPurchase(*product, purchase.transactionId);
    // `granted` and `saved` are kept apart. If the flush fails after the grant, the buyer hears
    // `Failure`, the payment stays unconfirmed, and its return takes the already-granted path
    // above.
    const bool saved = granted && confirmOnceSaved(purchase);
    if (!saved) logError("The purchase of {} could not be completed", purchase.productId);
    if (granted) SaveUserIAPToCloud(*product);
    // A payment nobody waits for ends here: granted and recorded in the cloud, but not counted as
    // revenue.
    if (!awaited || !app.statusCallBack) return;

    guarded([&] { app.answerStatus(saved ? Constants::Success : Constants::Failure); });
    if (granted && !app.isDeveloper()) reportPurchaseRevenue(*product);
}

void IAPManager::OnPurchaseFailed(const std::string& productId, platform::PurchaseFailure reason) {
    logInfo("PURCHASE FAILED{}", nameOf(reason));
    // The failure of a request that was replaced is not the new caller's.
    const auto& wanted = appManager().currentIAPProductDef;
    if (wanted && wanted->productId == productId) appManager().answerStatus(Constants::Failure);
}

}  // namespace pellora
