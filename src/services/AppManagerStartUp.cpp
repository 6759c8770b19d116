// The start-up sequence, and the preferences that it lays down.
#include <array>
#include <cmath>
#include <memory>

#include <unicode/calendar.h>
#include <unicode/locid.h>

#include "engine/core/Dispatcher.h"
#include "engine/core/Log.h"
#include "engine/time/Clocks.h"
#include "foundation/prefs/PrefKeys.h"
#include "foundation/store/DatabaseManager.h"
#include "foundation/util/CallStack.h"
#include "platform/storage/Preferences.h"
#include "services/AppManager.h"
#include "services/ads/AdMediationManager.h"
#include "services/backend/BackendManager.h"
#include "services/ports/ServicesSessionPort.h"
#include "services/profile/CurrentProfile.h"
#include "services/profile/PushNotificationsManager.h"

namespace pellora {

using platform::prefs;

namespace {
// A new install stores 10, and its first userSessionStarts makes that 11.
constexpr int firstSessionCount = 10;
/// How far back a timer starts so that it has already run out.
constexpr int elapsedTimerDays = 3;
// Counted back from now in CreatePlayerPrefs, as the days above are: 16 minutes and 40 seconds.
constexpr int elapsedVideoTimerSeconds = 1000;
/// A break this long ends the player's first session.
constexpr int firstSessionBreakSeconds = 3600;

// ICU reads what follows the @ as keywords, and calendar= picks the kind that createInstance
// builds.
constexpr std::array calendarLocales{"en@calendar=gregorian", "fa@calendar=persian",
                                     "ar@calendar=islamic-umalqura", "th@calendar=buddhist"};

// CreatePlayerPrefs writes a zero only where the key is missing. A name added here therefore
// reaches existing players at their next start-up, and counts already stored are kept.
constexpr std::array countersFromZero{"levelSinceLastInvite",
                                      "timeSinceLastInvite",
                                      "levelSinceLastLike",
                                      "timeSinceLastLike",
                                      PrefKeys::levelSinceLastAd,
                                      PrefKeys::timeSinceLastAd,
                                      PrefKeys::levelSinceLastRV,
                                      "todayRvCount",
                                      "levelSinceLastFBLoginCheck",
                                      "timeSinceLastIFBLoginCheck",
                                      "levelSinceLastReviewCheck",
                                      "timeSinceLastReviewCheck",
                                      "levelSinceLastInfoCheck",
                                      "timeSinceLastInfoCheck",
                                      "levelSinceLastActionCheck",
                                      "timeSinceLastActionCheck",
                                      PrefKeys::isReview};

void setIfAbsent(const char* key, int value) {
    if (!prefs().hasKey(key)) prefs().setInt(key, value);
}

void setIfAbsent(const char* key, const char* value) {
    if (!prefs().hasKey(key)) prefs().setString(key, value);
}

void setIfAbsent(const char* key, DateTime value) {
    // Asks for a readable date, not just for the key, so an entry from which no date can be read
    // is replaced as well.
    if (!getStoredDate(key)) setStoredDate(key, value);
}

void updateFirstSessionWindow() {
    if (Globals::IsFirstSessionEnds()) return;
    const DateTime now = clocks().now();
    // With no stored time the break counts as zero seconds, which keeps the first session going.
    const DateTime left = getStoredDate(Globals::backgroundTimeKey).value_or(now);
    // Rounded to whole seconds first: 3599.6 becomes 3600 and ends the first session, while 3599.4
    // becomes 3599 and only moves its start to now.
    if (std::nearbyint((now - left).totalSeconds()) < firstSessionBreakSeconds) {
        globals().FristSession_StartTime = now;
    } else {
        Globals::setIsFirstSessionEnds(Status::YES);
    }
}

void refreshCatalogue() {
    appManager().getInAppProductListFromCloud();
}

void refreshCatalogueOnceReady() {
    if (globals().isBackendInit) return refreshCatalogue();
    // The event only posts the refresh, which then runs from the dispatcher and not in the middle
    // of the backend's own notification.
    BackendManager::OnBackendInit.add(appOwner(), [] { dispatcher().post(appOwner(), refreshCatalogue); });
}
}  // namespace

void AppManager::appStartUp(const StatusCallBackDelegate& done) {
    int status = Constants::Success;
    try {
        runStartUpSteps();
    } catch (const std::exception& error) {
        logError("Exception in appStartUp = {}\n{}", error.what(), callStackText());
        status = Constants::Failure;
    }
    // Called outside the try block, so an exception thrown by the callback itself is not logged as
    // a failed start-up, nor answered a second time.
    if (done) done(status);
}

// A step that throws skips all those after it, and appStartUp then answers Failure.
// CreatePlayerPrefs must stay ahead of userSessionStarts, because it seeds the session count that
// the latter raises.
void AppManager::runStartUpSteps() {
    servicesSession().CheckAndMigrateOldData();
    addCallendars();
    CreatePlayerPrefs();
    setupUserProfile();
    servicesSession().CheckOldGameDataScore();
    setupLocalConfigs();
    BackendManager::Instance().Init();
    // The stored profile, not the live one: an A/B test is joined only when a fetched config brings it.
    updateUserProfile(DatabaseManager::GetUserProfile(), true);
    if (PushNotificationsManager::needsLocation()) PushNotificationsManager::instance->getIPLocation();
    if (globals().firstTimeSession) {
        userSessionStarts();
        // Cleared only after the session has started: if that throws, the next run tries again,
        // while a run after a change of account does not start another here.
        globals().firstTimeSession = false;
    }
    updateFirstSessionWindow();
    AdMediationManager::instance().initAdMediation();
    refreshCatalogueOnceReady();
}

void AppManager::CreatePlayerPrefs() {
    const DateTime now = clocks().now();
    setIfAbsent(PrefKeys::isAPNSRegistered, "no");
    setIfAbsent(PrefKeys::sessionCount, firstSessionCount);
    for (const char* key : countersFromZero) setIfAbsent(key, 0);
    for (const char* key : {PrefKeys::lastDiscountDt, "lastPushPopUpDt", PrefKeys::lastPopUpDt}) {
        setIfAbsent(key, now.addDays(-elapsedTimerDays));
    }
    setIfAbsent(PrefKeys::lastVideoDt, now.addSeconds(-elapsedVideoTimerSeconds));
    setIfAbsent(PrefKeys::lastPopUpType, PopUpType::ADFREE);
    // The missing date marks a new install. The version is stored along with it, so a later update
    // of the app leaves both as they were.
    if (!getStoredDate(PrefKeys::installDt)) {
        prefs().setInt(PrefKeys::installVersion, globals().AppVersionNumeric);
        setStoredDate(PrefKeys::installDt, now);
    }
    // Unlike the timers above, this one starts at the present time and so has not yet run out.
    setIfAbsent(PrefKeys::lastInterstitialDt, now);
    // Overwritten on every run, where the values above are kept once they exist.
    setStoredDate("appLaunchDt", now);
    prefs().flush();
}

void AppManager::addCallendars() {
    for (const char* locale : calendarLocales) {
        // Fresh for each locale: ICU functions do nothing when handed a status that already holds
        // a failure, so one missing calendar would stop the rest.
        UErrorCode status = U_ZERO_ERROR;
        const std::unique_ptr<icu::Calendar> calendar(
            icu::Calendar::createInstance(icu::Locale(locale), status));
        if (U_FAILURE(status)) logInfo("No calendar for {}: {}", locale, u_errorName(status));
    }
}

}  // namespace pellora
