/*
 * Fills in a new player's record and changes its score and gems. The user id and guest name are
 * also written to the preferences, while the rest stays in the record until a caller saves it.
 * Scores pass through `setScore` so that each change is logged, and gem sums go through
 * `saturatingAdd`.
 */
#include "foundation/profile/UserProfile.h"

#include <fmt/core.h>

#include "foundation/ports/SpecialLogPort.h"
#include "foundation/prefs/PlayerPrefManager.h"
#include "foundation/profile/LoginTypes.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/state/Constants.h"
#include "foundation/state/Globals.h"
#include "foundation/util/CallStack.h"
#include "foundation/util/Guid.h"
#include "foundation/util/Saturating.h"
#include "foundation/util/Utillites.h"
#include "platform/device/Device.h"

namespace pellora {

namespace {
constexpr int startingGems = 50;
// The quote marks only separate digits: this is the number 20010101, a date as yyyyMMdd.
constexpr int noDailyRewardId = 2001'01'01;
constexpr const char* emptyInventory = R"({"categoryDatas":[]})";

std::string deviceUserId() {
    // The id is made once and then reused, so resetting the profile does not turn the device into
    // another user.
    if (!PlayerPrefManager::HasKey(PlayerPrefKeys::userId)) {
        PlayerPrefManager::Set(PlayerPrefKeys::userId, newGuid());
    }
    return PlayerPrefManager::Get(PlayerPrefKeys::userId, "");
}
}  // namespace

void BaseProfile::setScore(int score) {
    score_ = score;
    std::string line = fmt::format("Score: Set to : {}", score);
    // A score that drops to zero unasked is the fault that this log is there to trace.
    if (score == 0) line += "\n Stack: " + callStackText();
    port<SpecialLogPort>().AddSpecialLog(line);
}

void UserProfile::populateDefaultValues() {
    *this = {};
    // Must follow the reset above, which clears every field, including the id. Fields not set
    // below, such as `maxScore`, keep their declared defaults.
    userId = deviceUserId();
    firstName = fmt::format("Guest {}", Utillites::GetUnixTimestamp());
    PlayerPrefManager::Set(PlayerPrefKeys::firstName, firstName);
    loginType = LoginTypes::Non;
    emailId = "NA";
    country = unknownCountry;
    avatar = "0";
    hideMe = Status::NO;

    currentOS = globals().os;
    deviceUID = platform::device().uniqueId;
    appVersion = installVersion = globals().AppVersionNumeric;
    installDt = noDate;
    network = campaign = siteId = afId = "";
    abTest = abTestId = "default";

    setScore(0);
    currency = startingGems;
    inventory = emptyInventory;
    lastDRAvailedID = noDailyRewardId;
    lastDRAvailedDT = Constants::DefaultDateTime;

    // `Status::NO` is -100, not the 0 that the reset leaves, so the flags have to be set
    // explicitly.
    isIAPUser = isAddFree = Status::NO;
    adFreeExpiryDt = noDate;
    adConsent = Status::YES;
    adRev = "0.0";
    iapRev = "0";
}

void UserProfile::AddCurrency(int gems) {
    currency = saturatingAdd(currency, gems);
}

bool UserProfile::SubtractCurrency(int gems) {
    // A refusal changes nothing and stays silent: with 50 gems, a price of 60 returns false, while
    // a price of 50 leaves 0.
    if (currency < gems) return false;
    if (SoundManager::instance) SoundManager::instance->PlayGemSpendSound();
    // Widened before the minus sign, because negating the lowest int would overflow.
    currency = saturatingAdd(currency, -std::int64_t{gems});
    return true;
}

}  // namespace pellora
