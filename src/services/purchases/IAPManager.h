// The link to the store: lists the products, starts purchases, and grants each payment exactly once.
#pragma once

#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "foundation/records/IAPProductDef.h"
#include "platform/store/Store.h"

namespace pellora {

/// Screens buy and restore through `AppManager`.
class IAPManager : public Component {
public:
    static inline Handle<IAPManager> instance;

    /// Connects to the store unless that is done, then restores what the player owns.
    void InitializeIAP();
    bool IsInitialized() const { return connected_; }
    /// Tells a connected store that the catalogue has changed.
    void relistProducts();

    /// The one for the profile's country.
    static std::string GetAdFreeProductID();
    /// Empty while the store does not sell that product.
    std::string GetProductPriceFromStore(const std::string& id) const;
    bool isForSale(const std::string& id) const { return productForSale(id).has_value(); }

    /// Removes the ads if the player owns any of the ad-free products, and tells whether they do.
    bool restoreAdFree() const;

private:
    void onCreate() override;
    void onStart() override { InitializeIAP(); }

    void OnInitialized();
    static void OnInitializeFailed(const std::string& error);
    void HandlePurchase(const platform::Purchase& purchase);
    void OnPurchaseFailed(const std::string& productId, platform::PurchaseFailure reason);

    std::optional<platform::Product> productForSale(const std::string& id) const;

    bool connected_ = false;
};

}  // namespace pellora
