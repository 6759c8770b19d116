/*
 * Plays the part of a real store: it lists products, opens a sheet for a purchase and records the
 * payment in a ledger before reporting it. A purchase runs from `purchase` through `openSheet` to
 * `pay` and `finishPayment`, or ends early in `cancel`. The payment stays in the ledger's
 * unconfirmed list until `confirm` removes it. `overlay_` and `paying_` hold the state between
 * these steps.
 */
#include "platform/store/TestStore.h"

#include <algorithm>
#include <utility>

#include "engine/time/Tween.h"
#include "platform/RandomToken.h"
#include "platform/device/Device.h"
#include "platform/store/StoreSheetLayout.h"

namespace pellora::platform {

namespace {
constexpr float paymentSeconds = 0.5f;
}

void TestStore::initialize(std::vector<ProductDefinition> products, Lifetime owner, OnOutcome then) {
    if (!device().reachable()) {
        answerLater(std::move(owner), std::move(then), {offlineError});
        return;
    }
    // The reports of old payments are posted from within `connect`, so they queue up behind it and
    // never run inside this call.
    dispatcher().post(this, [this, products = std::move(products)] { connect(products); });
    answerLater(std::move(owner), std::move(then), {});
}

void TestStore::connect(std::vector<ProductDefinition> products) {
    products_ = std::move(products);
    // A later call only replaces the list. Loading again would report payments that are still
    // unconfirmed a second time.
    if (std::exchange(initialized_, true)) return;

    ledger_ = StoreLedger::load();
    for (const Purchase& payment : ledger_.unconfirmed) {
        // Posted with a copy, because a listener may call `confirm`, which erases from the very
        // list this loop walks.
        dispatcher().post(this, [this, payment] { purchased.raise(payment); });
    }
}

std::optional<Product> TestStore::product(std::string_view id) const {
    const auto listed = std::ranges::find(products_, id, &ProductDefinition::id);
    if (listed == products_.end()) return std::nullopt;
    return Product{.id = listed->id,
                   .kind = listed->kind,
                   .title = listed->title.empty() ? listed->id : listed->title,
                   .localizedPrice = listed->listPrice,
                   .availableToPurchase = !listed->listPrice.empty(),
                   .owned = ledger_.owned.contains(listed->id)};
}

void TestStore::purchase(std::string productId) {
    // Even an immediate refusal is reported only after `purchase` has returned.
    dispatcher().post(this, [this, productId = std::move(productId)] {
        const std::optional<Product> wanted = product(productId);
        if (const auto failure = whyNotForSale(wanted)) {
            purchaseFailed.raise(productId, *failure);
        } else {
            openSheet(*wanted);
        }
    });
}

void TestStore::confirm(const Purchase& purchase) {
    const auto isIt = [&](const Purchase& payment) {
        return payment.transactionId == purchase.transactionId;
    };
    // Confirming the same payment again finds nothing and writes nothing. `owned` is left alone.
    if (std::erase_if(ledger_.unconfirmed, isIt) > 0) ledger_.save();
}

std::optional<PurchaseFailure> TestStore::whyNotForSale(const std::optional<Product>& wanted) const {
    if (!initialized_ || !device().reachable()) return PurchaseFailure::PurchasingUnavailable;
    // Checked before the product, so while a sheet is open even an unlisted id is answered as
    // pending.
    if (overlay_) return PurchaseFailure::ExistingPurchasePending;
    if (!wanted || !wanted->availableToPurchase) return PurchaseFailure::ProductUnavailable;
    if (wanted->owned) return PurchaseFailure::DuplicateTransaction;
    return std::nullopt;
}

void TestStore::openSheet(const Product& wanted) {
    const Action onCancel = ownedBy(this, [this, id = wanted.id] { cancel(id); });
    overlay_ = SystemOverlay::open("store", onCancel);
    layOutStoreSheet(overlay_->node(), wanted, ownedBy(this, [this, wanted] { pay(wanted); }), onCancel);
}

void TestStore::cancel(const std::string& productId) {
    // The overlay and the cancel button share this action; whichever comes second finds no overlay
    // and reports nothing.
    if (paying_ || !overlay_) return;
    closeSheet();
    purchaseFailed.raise(productId, PurchaseFailure::UserCancelled);
}

void TestStore::pay(const Product& wanted) {
    paying_ = true;
    const Purchase payment{wanted.id, randomToken()};
    ledger_.unconfirmed.push_back(payment);
    if (wanted.kind == ProductKind::NonConsumable) ledger_.owned.insert(wanted.id);

    // The payment is in the books before the save, so if it was written, a kill during the delay
    // below leaves it to be reported at the next start.
    ledger_.save(this, [this, payment](bool written) {
        delayedCall(this, paymentSeconds, [this, payment, written] {
            finishPayment(payment, written);
        }).realTime();
    });
}

void TestStore::finishPayment(const Purchase& payment, bool recorded) {
    // The state is reset before either report, so listeners see a store that is ready for the next
    // purchase.
    paying_ = false;
    closeSheet();
    if (recorded) {
        purchased.raise(payment);
        return;
    }
    // Takes back what `pay` entered. A product already owned never gets a sheet, so no earlier
    // purchase is lost here; for a consumable this erases nothing.
    ledger_.owned.erase(payment.productId);
    confirm(payment);
    purchaseFailed.raise(payment.productId, PurchaseFailure::Unknown);
}

void TestStore::closeSheet() {
    // Empties `overlay_` before closing, so a `cancel` that arrives during the close returns at
    // once.
    std::exchange(overlay_, nullptr)->close();
}

}  // namespace pellora::platform
