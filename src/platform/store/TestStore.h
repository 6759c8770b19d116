// A store that sells whatever the catalogue lists, on a sheet that charges nothing.
#pragma once

#include "platform/SystemOverlay.h"
#include "platform/store/StoreLedger.h"

namespace pellora::platform {

class TestStore final : public Store, public Owner {
public:
    void initialize(std::vector<ProductDefinition> products, Lifetime owner, OnOutcome then) override;
    bool isInitialized() const override { return initialized_; }
    std::optional<Product> product(std::string_view id) const override;
    void purchase(std::string productId) override;
    void confirm(const Purchase& purchase) override;

private:
    void connect(std::vector<ProductDefinition> products);
    std::optional<PurchaseFailure> whyNotForSale(const std::optional<Product>& wanted) const;
    void openSheet(const Product& wanted);
    void pay(const Product& wanted);
    void cancel(const std::string& productId);
    void finishPayment(const Purchase& payment, bool recorded);
    void closeSheet();

    bool initialized_ = false;
    std::vector<ProductDefinition> products_;
    StoreLedger ledger_;
    Handle<SystemOverlay> overlay_;
    /// From the tap on "buy" until the report; the sheet cannot be left meanwhile.
    bool paying_ = false;
};

}  // namespace pellora::platform
