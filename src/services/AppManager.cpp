/*
 * Holds the façade's small jobs: telling developers from players, giving the one answer that is
 * owed, turning scores and number lists to and from text, and logging. Building the object
 * switches the log off, and isDeveloper switches it on again.
 */
#include "services/AppManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Contains.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "foundation/prefs/PrefKeys.h"
#include "foundation/state/UIGlobals.h"
#include "platform/device/Device.h"
#include "services/profile/CurrentProfile.h"

namespace pellora {

namespace {
constexpr StoredFlag developerFlag{PrefKeys::isDeveloperUser};

struct ScoreUnit {
    int size;
    char suffix;
};
// Largest first, because FormatScore takes the first unit that the score reaches: with k in front,
// 2'500'000 would print as 2500k.
constexpr std::array<ScoreUnit, 3> scoreUnits{{{1'000'000'000, 'B'}, {1'000'000, 'M'}, {1'000, 'k'}}};

bool isDeveloperId(const std::string& id) {
    const std::vector<std::string>& ids = uiGlobals().developerIds;
    return !id.empty() && contains(ids, id);
}
}  // namespace

AppManager::AppManager() {
    setLogEnabled(false);
}

AppManager& AppManager::instance() {
    return appLocal<AppManager>();
}

bool AppManager::isDeveloper() {
    const std::shared_ptr<UserProfile> profile = globals().userProfile;
    const bool listed = profile && (isDeveloperId(profile->userId) || isDeveloperId(profile->facebookId));
    if (!listed && !developerFlag.get()) return false;
    setLogEnabled(true);
    logInfo("Developer user");
    return true;
}

void AppManager::answerStatus(int status) {
    // Emptied before the call, so that a callback may store a new request without losing it, and a
    // second answer finds nothing to call.
    if (const StatusCallBackDelegate owed = std::exchange(statusCallBack, {})) owed(status);
}

std::string AppManager::FormatScore(int score) {
    for (const ScoreUnit& unit : scoreUnits) {
        if (score < unit.size) continue;
        const float quotient = static_cast<float>(score) / static_cast<float>(unit.size);
        if (quotient == std::floor(quotient)) return fmt::format("{:.0f}{}", quotient, unit.suffix);
        // In integers, so that a half always rounds up.
        const std::int64_t tenths = (std::int64_t{score} * 10 + unit.size / 2) / unit.size;
        // 2'450 gives (24'500 + 500) / 1'000 = 25 tenths, so 2.5k; 1'999 gives 20 tenths, so 2.0k.
        return fmt::format("{}.{}{}", tenths / 10, tenths % 10, unit.suffix);
    }
    // Scores below 1'000, negative ones included, stay plain digits.
    return std::to_string(score);
}

std::vector<int> AppManager::StringToIntArray(std::string_view myNumbers) {
    std::vector<int> numbers;
    for (const std::string& piece : split(myNumbers, ',')) {
        // Bad pieces leave no gap: "1,x,3" gives 1 and 3, so positions may shift.
        if (const std::optional<int> number = parseNumber<int>(piece)) numbers.push_back(*number);
    }
    return numbers;
}

bool AppManager::IsIpadByModel() {
    return toLower(platform::device().model).find("ipad") != std::string::npos;
}

void AppManager::showDebugLog(std::string_view message, const char* caller) {
    logInfo("{}:{}", caller, message);
}

}  // namespace pellora
