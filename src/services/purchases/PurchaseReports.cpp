/*
 * Records a granted purchase in the cloud database, and reports its revenue to analytics, to
 * attribution and in the profile. `HandlePurchase` calls the two public functions after the grant.
 * They do not depend on each other, and each catches exceptions around its whole body, so a failed
 * record does not stop the revenue report.
 */
#include "services/purchases/PurchaseReports.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Strings.h"
#include "engine/time/Clocks.h"
#include "foundation/json/Json.h"
#include "foundation/state/Globals.h"
#include "foundation/util/Saturating.h"
#include "platform/cloud/Cloud.h"
#include "platform/reporting/Analytics.h"
#include "services/AppManager.h"
#include "services/backend/BackendManager.h"
#include "services/profile/CurrentProfile.h"

namespace pellora {

namespace {
/// Keeps a nonsensical price of the remote catalogue within an int.
constexpr float maxDollars = 1e9f;

platform::Fields purchaseRecord(const IAPProductDef& product) {
    platform::Fields record = platform::Fields::parse(toJson(product));
    // These fields concern the shop's display of the row, not what was bought, so they stay out of
    // the record.
    for (const char* shopOnly : {"img", "iapOrder", "tag", "status", "isDiscAvailable"})
        record.erase(shopOnly);
    record["currentOS"] = globals().os;
    record["appVersion"] = globals().AppVersionNumeric;
    record["country"] = currentProfile().country.str();
    record["userId"] = currentProfile().userId.str();
    record["dt"] = clocks().now().format();
    return record;
}

void sendPurchaseEvents(const IAPProductDef& product, const std::string& priceText, int dollars) {
    // Only the analytics event depends on the backend; the attribution events below are sent
    // either way.
    if (globals().isBackendInit) {
        platform::analytics().logEvent(platform::Analytics::purchaseEvent,
                                       {{"value", std::int64_t{dollars}}});
    }
    // Attribution gets the unrounded price text and analytics the whole dollars: for "$4.99" that
    // is "4.99" here and 5 above.
    const EventParams params{{"af_currency", "USD"},
                             {"af_revenue", priceText},
                             {"af_quantity", std::to_string(product.qty)},
                             {"af_content_type", product.name},
                             {"af_content_id", product.productId}};
    appManager().sendAttributionEvent("af_purchase", params);
    appManager().sendAttributionEvent("IAP", params);
    appManager().sendAttributionEvent(product.name, {});
}
}  // namespace

void SaveUserIAPToCloud(const IAPProductDef& product) try {
    platform::Cloud* cloud = BackendManager::cloudStore();
    if (!cloud) return logError("The purchase was not recorded: there is no cloud database");
    cloud->add("UserIAP", purchaseRecord(product));
} catch (const std::exception& error) {
    logError("The purchase was not recorded: {}", error.what());
}

void reportPurchaseRevenue(const IAPProductDef& product) try {
    // Cuts off the currency sign by its size in bytes, not by one byte: "€4.99" becomes "4.99",
    // although the euro sign takes three bytes in UTF-8.
    const std::string priceText = product.price.str().substr(firstCharacters(product.price, 1).size());
    const float price = parseNumber<float>(priceText).value_or(0);
    // Rounds up, so 4.99 counts as 5. The clamp has to come before the cast, because converting a
    // float beyond the range of int is undefined. Text that is not a number has already become 0.
    const int dollars = static_cast<int>(std::ceil(std::clamp(price, -maxDollars, maxDollars)));
    logInfo("priceStr:{}, price: {}, intPrice: {}", priceText, price, dollars);
    sendPurchaseEvents(product, priceText, dollars);

    NullableText& total = currentProfile().iapRev;
    // The total is kept as text: "12" and a purchase of 5 give "17". Text without a number counts
    // as 0, and the sum stops at the limit of int instead of wrapping round.
    total = std::to_string(saturatingAdd(parseNumber<int>(total).value_or(0), dollars));
    appManager().updateUserProfile(globals().userProfile, false);
} catch (const std::exception& error) {
    logError("The purchase was not reported: {}", error.what());
}

}  // namespace pellora
