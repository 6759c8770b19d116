/*
 * Joins the stored products with the built-in ones and works out what a single product grants.
 * Callers get copies, so turning on a discount affects only the product in hand.
 */
#include "services/purchases/Catalogue.h"

#include <algorithm>

#include "foundation/store/BuiltInDocuments.h"
#include "foundation/store/DatabaseManager.h"

namespace pellora {

std::vector<IAPProductDef> knownProducts() {
    std::vector<IAPProductDef> products = DatabaseManager::GetIAPProductList();
    for (const IAPProductDef& builtIn : IAPs_Defualt()) {
        // A stored product wins over the built-in one with the same id, so its quantities are the
        // ones that count.
        if (std::ranges::count(products, builtIn.productId, &IAPProductDef::productId) == 0) {
            products.push_back(builtIn);
        }
    }
    return products;
}

std::optional<IAPProductDef> knownProduct(const std::string& productId) {
    for (IAPProductDef& product : knownProducts()) {
        // Moving out is fine, as the list is a temporary that ends with this loop.
        if (product.productId == productId) return std::move(product);
    }
    return std::nullopt;
}

void activateDiscount(IAPProductDef& product) {
    if (product.isDiscAvailable > 0) product.isDiscActive = Status::YES;
}

int grantedQuantity(const IAPProductDef& product) {
    // With qty 100 and discQty 150, this gives 100 until activateDiscount has run and 150
    // afterwards.
    return product.isDiscActive > 0 ? product.discQty : product.qty;
}

}  // namespace pellora
