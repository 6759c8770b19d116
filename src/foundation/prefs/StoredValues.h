// Values that live in the preference store under a fixed key. Nothing is cached: `get` reads the store, and
// `set` writes and flushes it.
#pragma once

#include <optional>
#include <string>

#include "engine/time/DateTime.h"

namespace pellora {

struct StoredInt {
    const char* key;
    int defaultValue = 0;

    int get() const;
    void set(int value) const;
};

/// Stored as 1 or 0. Only 1 reads as true.
struct StoredFlag {
    const char* key;

    bool get() const;
    void set(bool value) const;
};

/// Dates are stored as their tick count in decimal. None when the key is missing or holds anything else.
std::optional<DateTime> getStoredDate(const std::string& key);
void setStoredDate(const std::string& key, DateTime date);

}  // namespace pellora
