// The test store's books, kept in the data folder.
#pragma once

#include <set>

#include "platform/store/Store.h"

namespace pellora::platform {

struct StoreLedger {
    /// A damaged file is kept aside, and the books start empty.
    static StoreLedger load();
    /// Returns only once the file is written, so that no kill can lose a payment. `done` is told later
    /// whether that worked.
    void save(Lifetime owner = {}, std::function<void(bool written)> done = {}) const;

    /// The ids of the non-consumables that were paid for.
    std::set<std::string> owned;
    std::vector<Purchase> unconfirmed;
};

}  // namespace pellora::platform
