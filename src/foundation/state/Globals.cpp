/*
 * Gives the shared state its starting values and answers the few questions that need more than
 * reading a field. The constructor derives both forms of the app version and sets the time stamps
 * from a single clock reading. Scoring reads the live profile on each call, so a replaced profile
 * counts at once. The static accessors keep nothing in the object: they go to the preference store
 * each time.
 */
#include "foundation/state/Globals.h"

#include <algorithm>
#include <array>

#include "engine/core/Strings.h"
#include "engine/time/Clocks.h"
#include "foundation/prefs/PlayerPrefManager.h"
#include "foundation/prefs/PrefKeys.h"
#include "foundation/profile/UserProfile.h"
#include "platform/device/Device.h"
#include "platform/storage/Preferences.h"

namespace pellora {

namespace {
constexpr int firstBonusScore = 100'000;
constexpr int secondBonusScore = 1'000'000;

constexpr StoredInt firstSessionEnds{"IsFirstSessionEnds"};
constexpr StoredInt developerUser{PrefKeys::isDeveloperUser};

/// Adventure stages take turns with these; each '#' is a level.
// clang-format off
constexpr std::array<std::string_view, 2> shapeList{
    "#########"
    "#########"
    "#########"
    "#########"
    "#.#####.#"
    ".#.###.#."
    "#.#.#.#.#"
    "##.#.#.##"
    "###.#.###"
    "####.####"
    "#########"
    ".#######."
    "..#####.."
    "#..###..#",

    ".###.###."
    "#.#...#.#"
    ".###.###."
    "#########"
    "#########"
    ".#######."
    "#.#####.#"
    "##.###.##"
    "##.###.##"
    "#.#####.#"
    ".#######."
    "#########"
    "#########"
    ".###.###.",
};
// clang-format on

/// For a time stamp that no interval rule should count as recent.
DateTime longBefore(DateTime now) {
    return now.addDays(-30);
}

// Both times are put on the same dummy date, so only the time of day counts: 22:30:00 leaves
// 1:29:59. The result is zero at 23:59:59.
TimeSpan untilLastSecondOfDay(DateTime now) {
    return DateTime::of(1, 1, 1, 23, 59, 59) - DateTime::of(1, 1, 1, now.hour(), now.minute(), now.second());
}
}  // namespace

// The old dots go first, so text that is already in this form comes out unchanged. Empty input
// gives empty text.
std::string redottedVersion(std::string_view version) {
    std::string result;
    for (const char digit : replaceAll(version, ".", "")) {
        if (!result.empty()) result += '.';
        result += digit;
    }
    return result;
}

// `AppVersionNumeric` is parsed from `AppVersion`, so the header must keep declaring `AppVersion`
// first: members are initialised in that order. A version that does not parse counts as 0.
Globals::Globals()
    : AppVersion(redottedVersion(platform::appVersion())),
      AppVersionNumeric(parseNumber<int>(replaceAll(AppVersion, ".", "")).value_or(0)) {
    const DateTime now = clocks().now();
    installDt = lastIntRestDT = lastIntTime = lastIntShownDT = now;
    ServerDateTime = IAPDiscExpiryTime = now.addDays(-1);
    FristSession_StartTime = appBGDT = RV_REQUEST_DT = INT_REQUEST_DT = INT_EXPIRE_DT = longBefore(now);
    TimeToNextDailyReward = untilLastSecondOfDay(now);
}

// The bonuses replace each other and do not add up. With the defaults a grain is worth 0.45 below
// 100,000, 0.45 * 1.75 = 0.7875 from there, and 0.45 * 2.5 = 1.125 from 1,000,000. A missing
// profile counts as a score of 0.
float Globals::baseScore() const {
    const int score = userProfile ? userProfile->score() : 0;
    if (ZQMode || score < firstBonusScore) return pixelWeightage;
    const int percent = score < secondBonusScore ? scoreIncrease100KPercentage : scoreIncrease1MPercentage;
    return pixelWeightage + pixelWeightage * (static_cast<float>(percent) / 100);
}

// The message repeats the amount in `hints`, so change the two together.
RewardDef Globals::videoAdReward() {
    return {.type = RewardTypes::VIDEOAD, .hints = 20, .msg = "Congratulations!\n+20 Coins Rewarded!"};
}

RewardDef Globals::adbreakReward() {
    return {.type = RewardTypes::ADBREAK, .hints = 1};
}

// Stages count from 1, so 1 and 3 use the first mask and 2 the second.
int Globals::GetLevelsInShape() {
    const auto stage = static_cast<std::size_t>(PlayerPrefManager::AdventureStage.get());
    const std::string_view mask = shapeList[(stage - 1) % shapeList.size()];
    return static_cast<int>(std::count(mask.begin(), mask.end(), '#'));
}

DateTime Globals::BackgroundTime() {
    return getStoredDate(backgroundTimeKey).value_or(longBefore(clocks().now()));
}

void Globals::setBackgroundTime(DateTime time) {
    setStoredDate(backgroundTimeKey, time);
}

// Tests for the key, not its value, so a stored 0 also counts.
bool Globals::IsFirstSessionEnds() {
    return platform::prefs().hasKey(firstSessionEnds.key);
}

void Globals::setIsFirstSessionEnds(int value) {
    firstSessionEnds.set(value);
}

bool Globals::DevUser() {
    return developerUser.get() != 0;
}

void Globals::setDevUser(bool isDeveloper) {
    developerUser.set(isDeveloper ? 1 : 0);
}

}  // namespace pellora
