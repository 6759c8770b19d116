// What a payment gives the player.
#pragma once

#include <string>

#include "foundation/records/IAPProductDef.h"

namespace pellora {

/// False for a type of product that gives nothing; those are not sold.
bool canBeGranted(const IAPProductDef& product);

/// Puts the goods into the current profile and saves it. The payment's id is stored in the same flush, so a
/// kill keeps both or neither. False if it could not be granted.
bool grantPurchase(const IAPProductDef& product, const std::string& transactionId);
bool isAlreadyGranted(const std::string& transactionId);

/// Removes the ads for ever and saves the profile.
void HandleAdFreeNonConsumable();

}  // namespace pellora
