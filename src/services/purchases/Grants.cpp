/*
 * Turns a paid product into gems, power-ups or the removal of ads, and remembers the transaction
 * so that a repeated report of it can be recognised. grantPurchase does not look for an earlier
 * grant itself: a caller has to ask isAlreadyGranted first. The goods go into the current profile,
 * and the update at the end stores them.
 */
#include "services/purchases/Grants.h"

#include <algorithm>

#include "engine/core/Contains.h"
#include "foundation/json/Json.h"
#include "foundation/profile/UserProfile.h"
#include "foundation/records/PowerUpType.h"
#include "foundation/state/Globals.h"
#include "platform/storage/Preferences.h"
#include "services/AppManager.h"
#include "services/ads/AdsManager.h"
#include "services/inventory/InventoryManager.h"
#include "services/profile/CurrentProfile.h"
#include "services/purchases/Catalogue.h"

namespace pellora {

using platform::prefs;

namespace {
/// A JSON list of ids, oldest first.
constexpr const char* grantedKey = "GrantedTransactions";
/// A payment is confirmed straight after its grant, so only the latest few can ever be reported again.
constexpr std::size_t rememberedGrants = 50;
// The expiry field takes a date, so a lasting purchase gets one far ahead.
constexpr const char* adFreeForEver = "2050-01-01";

std::vector<std::string> grantedTransactions() {
    using Ids = std::vector<std::string>;
    // A missing or unreadable list counts as empty.
    return fromJson<Ids>(prefs().getString(grantedKey)).value_or(Ids());
}

/// Leaves the flush to the profile's save.
void rememberGrant(const std::string& transactionId) {
    std::vector<std::string> ids = grantedTransactions();
    // With 50 ids held, the oldest goes before the new one is added, so the list stays at 50.
    if (ids.size() >= rememberedGrants) ids.erase(ids.begin());
    ids.push_back(transactionId);
    prefs().setString(grantedKey, toJson(ids));
}

void removeAds() {
    UserProfile& profile = currentProfile();
    profile.isAddFree = Status::YES;
    profile.adFreeSubType = IAPProductType::ADFREE;
    profile.adFreeExpiryDt = adFreeForEver;
    AdsManager::instance().destroyBanner();
}

std::optional<PowerUpType> powerUpOf(const IAPProductDef& product) {
    switch (product.type) {
        case IAPProductType::Hammer: return PowerUpType::Hammer;
        case IAPProductType::Rotate: return PowerUpType::Rotate;
        case IAPProductType::Shuffle: return PowerUpType::Shuffle;
        // canBeGranted relies on this too: a new power-up type without a case here is refused.
        default: return std::nullopt;
    }
}

void addGoods(const IAPProductDef& product) {
    if (const std::optional<PowerUpType> powerUp = powerUpOf(product)) {
        InventoryManager::Instance().AddPowerup(static_cast<int>(*powerUp), grantedQuantity(product));
    } else if (product.type == IAPProductType::COINS) {
        currentProfile().AddCurrency(grantedQuantity(product));
    } else {
        // This branch stands for `ADFREE` alone, which holds because grantPurchase has let
        // canBeGranted turn other types away.
        removeAds();
    }
}
}  // namespace

bool canBeGranted(const IAPProductDef& product) {
    return product.type == IAPProductType::COINS || product.type == IAPProductType::ADFREE ||
           powerUpOf(product);
}

bool grantPurchase(const IAPProductDef& product, const std::string& transactionId) try {
    if (!canBeGranted(product)) return false;
    addGoods(product);
    currentProfile().isIAPUser = Status::YES;
    // Comes after the goods, so an exception while adding them leaves the id unrecorded and the
    // payment can still be granted later. It comes before the update, whose save also flushes the
    // list.
    rememberGrant(transactionId);
    appManager().updateUserProfile(globals().userProfile, false);
    return true;
} catch (const std::exception& error) {
    logError("{}", error.what());
    // False covers both a product that cannot be granted and a grant that threw.
    return false;
}

bool isAlreadyGranted(const std::string& transactionId) {
    return contains(grantedTransactions(), transactionId);
}

void HandleAdFreeNonConsumable() {
    // Sets fixed values, so repeating it for a purchase that is already in force leaves those
    // fields as they were.
    removeAds();
    appManager().updateUserProfile(globals().userProfile, false);
}

}  // namespace pellora
