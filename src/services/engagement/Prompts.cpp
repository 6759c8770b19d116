/*
 * Decides when a prompt may appear and fills in its texts from the features config. The rating
 * prompt is held back by a date, kept both in memory and in the preferences, so
 * `loadRatePopupDate` has to run before `doShowRatePopUp` is asked. Prompts fetched by type are
 * limited instead by a count of refusals, stored under the type's own name.
 */
#include "services/engagement/Prompts.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/time/Clocks.h"
#include "foundation/prefs/PrefKeys.h"
#include "foundation/records/FeaturesTypes.h"
#include "foundation/store/DatabaseManager.h"
#include "foundation/util/Saturating.h"
#include "platform/storage/Preferences.h"
#include "services/AppManager.h"
#include "services/profile/CurrentProfile.h"

namespace pellora {

using platform::prefs;

namespace {
constexpr const char* ratePopUpKey = "NativeRatePopupDt";
constexpr int neverAskedDays = 30;
constexpr int declinedDays = 7;

constexpr const char* namePopUpKey = "NameChangerPopupDt";
constexpr int namePopUpHours = 48;

// Three stars or fewer give 15 quiet days, four give 7 and five give 45.
int quietDaysAfter(int stars) {
    if (stars < 4) return 15;
    return stars == 4 ? 7 : 45;
}

/// Takes the texts of that features-config record, and shows the prompt until it has been declined more
/// often than the record allows. False when there is no such record.
bool fillIn(PopUp& popUp, int recordType) {
    const auto record = DatabaseManager::GetFeaturesConfig(recordType);
    if (!record) return false;
    popUp.Title = record->tag4.str();
    popUp.Message = record->tag5.str();
    // With "2" in `tag3` the prompt shows at counts 0, 1 and 2, and stops at 3. Text that is no
    // number counts as 0, which allows it only until the first refusal. `popupCount` must
    // therefore be set before this call.
    popUp.doShow = parseNumber<int>(record->tag3).value_or(0) >= popUp.popupCount;
    return true;
}

bool fillInReview(PopUp& popUp, const char* button) {
    if (!fillIn(popUp, FeaturesTypes::APP_REVIEW)) return false;
    popUp.PopUpType = PopUpType::APP_REVIEW;
    popUp.Title = replaceAll(popUp.Title, "Store?", "Play Store?");
    popUp.BtnOkText = button;
    logInfo("Popup Title: {}", popUp.Title.str());
    return true;
}
}  // namespace

void Prompts::loadRatePopupDate() {
    // Without a stored date the prompt counts as long due, so a new player can be asked at once.
    NativeRatePopupDt = getStoredDate(ratePopUpKey).value_or(clocks().now().addDays(-neverAskedDays));
}

bool Prompts::doShowRatePopUp() {
    // Only the days are compared: a prompt silenced for 7 days on the 1st at 20:00 is allowed from
    // the start of the 8th.
    if (clocks().now().date() < NativeRatePopupDt.date()) {
        logInfo("doShowRatePopUpOnMerge Return by date: {}", NativeRatePopupDt.format());
        return false;
    }
    logInfo("check doShowRatePopUpOnMerge");
    return true;
}

PopUp Prompts::getRatePopUp() {
    PopUp popUp;
    // The result replaces the `doShow` that `fillIn` worked out, so here the record's existence
    // decides and its limit on refusals does not.
    popUp.doShow = fillInReview(popUp, "Rate 5 Star");
    return popUp;
}

void Prompts::onNativeRatePopUpShown(const PopUp& /*popUp*/, int stars) {
    silenceRatePopUp(quietDaysAfter(stars));
    prefs().flush();
}

void Prompts::onNativeRatePopUpCancel(const PopUp& popUp) {
    appManager().logAnalyticsEvent("NativeRate_Cancel", false, false);
    silenceRatePopUp(declinedDays);
    setStoredDate(PrefKeys::lastPopUpDt, clocks().now());
    prefs().setString(PrefKeys::lastPopUpType, popUp.PopUpType);
    // The type doubles as the preference key that `GetPopUpByType` reads the count from; an empty
    // type has no key to count under. The sum saturates, so it cannot wrap round to a low count
    // and revive the prompt.
    if (!popUp.PopUpType.empty()) prefs().setInt(popUp.PopUpType, saturatingAdd(popUp.popupCount, 1));
    prefs().flush();
}

void Prompts::silenceRatePopUp(int days) {
    NativeRatePopupDt = clocks().now().addDays(days);
    setStoredDate(ratePopUpKey, NativeRatePopupDt);
}

// A type that matches no branch, or whose condition fails, comes back with its type and count but
// without texts, and with `doShow` at its default.
PopUp Prompts::GetPopUpByType(const std::string& popUptype) {
    PopUp popUp;
    popUp.PopUpType = popUptype;
    popUp.popupCount = prefs().getInt(popUptype);
    if (popUptype == PopUpType::APP_REVIEW) {
        if (prefs().getInt(PrefKeys::isReview) == 0) fillInReview(popUp, "Rate Us");
    } else if (popUptype == PopUpType::SHARE) {
        if (fillIn(popUp, FeaturesTypes::SHARE)) popUp.BtnOkText = "Share";
    } else if (popUptype == PopUpType::ADFREE && currentProfile().isAddFree == Status::NO) {
        popUp.BtnOkText = "AdFree";
        fillIn(popUp, FeaturesTypes::AdFreePopPup);
    }
    return popUp;
}

bool Prompts::doShowNameChangerPopup() {
    if (!isTime(namePopUpKey, namePopUpHours)) return false;
    // Asking uses up the turn: a true answer starts the next 48 hours, whether or not the caller
    // then shows anything.
    setStoredDate(namePopUpKey, clocks().now());
    return true;
}

bool Prompts::isTime(const std::string& key, int diffLimitInHours) {
    const std::optional<DateTime> last = getStoredDate(key);
    return !last || (clocks().now() - *last).totalHours() >= diffLimitInHours;
}

}  // namespace pellora
