/*
 * Reads and writes the preferences that an enum member names. Each call turns its member into a
 * key text through `nameOf` and hands that to the platform's store, so reading, writing and
 * `HasKey` agree on the key. No value is kept here. A write is followed at once by a flush, so
 * several writes in a row cost one flush each.
 */
#include "foundation/prefs/PlayerPrefManager.h"

#include <array>

#include "platform/storage/Preferences.h"

namespace pellora::PlayerPrefManager {

namespace {
// Indexed by the enum's number, so the order must match `PlayerPrefKeys` exactly. Swapping two
// entries still compiles but exchanges their stored values. The spelling is part of the stored
// data: a corrected key would no longer find what is already saved.
constexpr std::array keyNames{"userId",
                              "TutorialShown",
                              "GameData",
                              "TargetMilestone",
                              "ColorUnlockMilestone",
                              "PreviousMilestone",
                              "avatar",
                              "firstName",
                              "userCountry",
                              "HasMigratedData",
                              "SelectedGamePlayTheme",
                              "DifficultyLevel",
                              "FontIndex",
                              "AdvantageCheckPoint",
                              "MilestoneAchived",
                              "DifficultySettings",
                              "DiffBonusEaseThreshold",
                              "DiffMediumThreshold",
                              "DiffHardThreshold",
                              "DiffBonuseEaseTarget",
                              "WandOnboardingShown"};
static_assert(keyNames.size() == static_cast<std::size_t>(PlayerPrefKeys::WandOnboardingShown) + 1);

/// A number that is no member is its own key.
std::string nameOf(PlayerPrefKeys key) {
    // A negative number wraps to a huge index here and so fails the range check. With 21 names, 20
    // gives "WandOnboardingShown", 21 gives "21" and -1 gives "-1".
    const auto index = static_cast<std::size_t>(key);
    return index < keyNames.size() ? keyNames[index] : std::to_string(static_cast<int>(key));
}
}  // namespace

int Get(PlayerPrefKeys key, int defaultValue) {
    return platform::prefs().getInt(nameOf(key), defaultValue);
}

// The type of the default picks the overload. A `double` such as 0.5 is ambiguous between int and
// float, so write 0.5f.
float Get(PlayerPrefKeys key, float defaultValue) {
    return platform::prefs().getFloat(nameOf(key), defaultValue);
}

std::string Get(PlayerPrefKeys key, const std::string& defaultValue) {
    return platform::prefs().getString(nameOf(key), defaultValue);
}

void Set(PlayerPrefKeys key, int value) {
    platform::prefs().setInt(nameOf(key), value);
    platform::prefs().flush();
}

void Set(PlayerPrefKeys key, float value) {
    platform::prefs().setFloat(nameOf(key), value);
    platform::prefs().flush();
}

void Set(PlayerPrefKeys key, const std::string& value) {
    platform::prefs().setString(nameOf(key), value);
    platform::prefs().flush();
}

bool HasKey(PlayerPrefKeys key) {
    return platform::prefs().hasKey(nameOf(key));
}

}  // namespace pellora::PlayerPrefManager
