/*
 * Gives typed reads and writes over the preference store, which holds the only copy. Flags go
 * through `StoredInt` as numbers, and dates go through text, so that a 64-bit tick count fits.
 */
#include "foundation/prefs/StoredValues.h"

#include "engine/core/Strings.h"
#include "platform/storage/Preferences.h"

namespace pellora {

int StoredInt::get() const {
    return platform::prefs().getInt(key, defaultValue);
}

void StoredInt::set(int value) const {
    platform::prefs().setInt(key, value);
    platform::prefs().flush();
}

bool StoredFlag::get() const {
    // The temporary's default is 0, so a missing key reads as false. So does `Status::YES`, which
    // is 100.
    return StoredInt{key}.get() == 1;
}

void StoredFlag::set(bool value) const {
    StoredInt{key}.set(value ? 1 : 0);
}

std::optional<DateTime> getStoredDate(const std::string& key) {
    const auto ticks = parseNumber<std::int64_t>(platform::prefs().getString(key, ""));
    return ticks ? DateTime::fromTicks(*ticks) : std::nullopt;
}

void setStoredDate(const std::string& key, DateTime date) {
    platform::prefs().setString(key, std::to_string(date.ticks));
    platform::prefs().flush();
}

}  // namespace pellora
