// The store's purchase service.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Port.h"
#include "platform/Answer.h"

namespace pellora::platform {

enum class ProductKind { Consumable, NonConsumable };

/// A product that the game wants to sell.
struct ProductDefinition {
    std::string id;
    ProductKind kind = ProductKind::Consumable;
    /// What the catalogue calls it and asks for it ("$0.99"), for a store that has no listing of its own. The
    /// test store cannot sell a product without a price.
    std::string title;
    std::string listPrice;
};

/// A product as the store lists it.
struct Product {
    std::string id;
    ProductKind kind = ProductKind::Consumable;
    std::string title;
    std::string localizedPrice;
    bool availableToPurchase = false;
    /// A non-consumable that the player has paid for, in this run or an earlier one.
    bool owned = false;
};

struct Purchase {
    std::string productId;
    /// The same in every report of one payment, and never used for another.
    std::string transactionId;
};

enum class PurchaseFailure {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    UserCancelled,
    DuplicateTransaction,
    Unknown
};

/// The enumerator's name.
std::string_view nameOf(PurchaseFailure failure);

class Store {
public:
    virtual ~Store() = default;

    /// Connects and lists `products`, in place of any listed before. After the answer, `purchased` reports
    /// every payment of an earlier run that was never confirmed. Fails while the device is offline.
    virtual void initialize(std::vector<ProductDefinition> products, Lifetime owner, OnOutcome then) = 0;
    virtual bool isInitialized() const = 0;

    /// None for an id that is not listed.
    virtual std::optional<Product> product(std::string_view id) const = 0;

    /// Answered by one `purchased` or `purchaseFailed`.
    virtual void purchase(std::string productId) = 0;
    /// Tells the store that the goods are saved. A kill just before this brings the purchase back at the next
    /// start, so save its `transactionId` together with the goods and grant no id twice.
    virtual void confirm(const Purchase& purchase) = 0;

    Event<const Purchase&> purchased;
    /// With the product's id.
    Event<const std::string&, PurchaseFailure> purchaseFailed;
};

/// A test store that charges nothing and keeps its books in `store.json` in the data folder.
inline Store& store() {
    return port<Store>();
}

}  // namespace pellora::platform
