// What the maker is told of a granted purchase. A failure here is logged, and never touches the grant.
#pragma once

#include "foundation/records/IAPProductDef.h"

namespace pellora {

/// Adds a document to the collection "UserIAP", without waiting for it.
void SaveUserIAPToCloud(const IAPProductDef& product);
/// Sends the purchase events, and adds the price, rounded up to dollars, to the profile's `iapRev`.
void reportPurchaseRevenue(const IAPProductDef& product);

}  // namespace pellora
