/*
 * Gives each purchase failure a fixed name as text.
 */
#include "platform/store/Store.h"

namespace pellora::platform {

std::string_view nameOf(PurchaseFailure failure) {
    switch (failure) {
        case PurchaseFailure::PurchasingUnavailable: return "PurchasingUnavailable";
        case PurchaseFailure::ExistingPurchasePending: return "ExistingPurchasePending";
        case PurchaseFailure::ProductUnavailable: return "ProductUnavailable";
        case PurchaseFailure::UserCancelled: return "UserCancelled";
        case PurchaseFailure::DuplicateTransaction: return "DuplicateTransaction";
        // Leaves the switch to share the last return with values outside the enumerators. Without
        // a `default`, compilers can warn about an enumerator that has no case.
        case PurchaseFailure::Unknown: break;
    }
    return "Unknown";
}

}  // namespace pellora::platform
