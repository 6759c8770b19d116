// Looking products up in the catalogue.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/records/IAPProductDef.h"

namespace pellora {

/// The stored catalogue, then the built-in products that it leaves out. Those stay known to the store, so
/// that what a player has paid for can still be granted and restored.
std::vector<IAPProductDef> knownProducts();
std::optional<IAPProductDef> knownProduct(const std::string& productId);

/// Turns on the discount of a product that takes part in discounts.
void activateDiscount(IAPProductDef& product);
/// The gems or items that buying it grants.
int grantedQuantity(const IAPProductDef& product);

}  // namespace pellora
