/*
 * Builds named events with string parameters and passes them to the analytics, attribution and
 * crash services. Two parameter sets exist: the base set, sent to attribution at once, and the
 * player set, which `logAnalyticsEvent` holds back in `AttributionManager` until conversion data
 * has come. Analytics names go through `sendOrQueueAnalyticsEvent`, which sends them when
 * `isBackendInit` is true and otherwise puts them in `globals().analyticsPendingEvtList`.
 * `logPendingAnalyticsEvents` later empties that list. The app-open events keep their own markers
 * in the preferences, so that repeated calls do not report twice.
 */
#include "services/analytics/EventReporting.h"

#include "engine/time/Clocks.h"
#include "foundation/prefs/PrefKeys.h"
#include "foundation/util/CallStack.h"
#include "platform/ads/Ads.h"
#include "platform/cloud/Document.h"
#include "platform/reporting/Analytics.h"
#include "platform/reporting/Attribution.h"
#include "platform/reporting/CrashReporter.h"
#include "platform/storage/Preferences.h"
#include "services/AppManager.h"
#include "services/analytics/AttributionManager.h"
#include "services/backend/BackendManager.h"
#include "services/profile/CurrentProfile.h"

namespace pellora {

using platform::prefs;
using std::to_string;

namespace {
constexpr const char* lastAppOpenKey = "lastAppOpenDate";
constexpr const char* feedbackCollection = "UserFeedback";
// Each number is both the offset from the install date and the end of the event's name, which is
// also its preference key: 3 gives "AppOpenDay3".
constexpr std::array reportedDaysAfterInstall{1, 3, 7};

EventParams baseParams(const UserProfile& profile) {
    return {
        {"cih", to_string(profile.currency)},
        {"adRev", profile.adRev},
        {"drCount", to_string(profile.drCount)},
        {"iapRev", profile.iapRev},
        {"installVersion", to_string(profile.installVersion)},
        {"ints", to_string(profile.ints)},
        {"isAddFree", to_string(profile.isAddFree)},
        {"isIAPUser", to_string(profile.isIAPUser)},
        {"rv", to_string(profile.rv)},
        {"abTest", profile.abTest},
    };
}

// Any play mode other than `NORMAL` is reported as "Level_Mode".
EventParams playerParams(const UserProfile& profile) {
    const bool classic = globals().gameSettings.gamePlayMode == GamePlayMode::NORMAL;
    return {
        {"mode", classic ? "Classic_Mode" : "Level_Mode"},
        {"userId", profile.userId},
        {"score", to_string(profile.score())},
        {"Bestscore", to_string(profile.maxScore)},
        {"abTest", profile.abTest},
        {"abTestId", profile.abTestId},
        {"currency", to_string(profile.currency)},
        {"userLvl", to_string(profile.userLevel)},
        {"installVersion", to_string(profile.installVersion)},
    };
}

// `insert` leaves an existing key alone and says so, which turns a clash into an exception instead
// of a silent loss of one value. For example, `extra` with "score" on top of the player set throws
// "Repeated parameter score".
EventParams joined(EventParams params, const EventParams& extra) {
    for (const auto& entry : extra) {
        if (!params.insert(entry).second) throw std::invalid_argument("Repeated parameter " + entry.first);
    }
    return params;
}

// The marker tells which catch block was reached: 5 for building the base set, 6 for sending in
// `logAnalyticsEvents`.
void reportFailure(const std::exception& error, const char* marker) {
    logError("Exception in logAnalyticsEvents = {}\n{}", error.what(), callStackText());
    logInfo("{}", marker);
    appManager().answerStatus(Constants::Failure);
}
}  // namespace

// On an exception the result is an empty set, not a rethrow, so `sendAttributionEventWithBase`
// still sends the event, with just its extra parameters.
EventParams EventReporting::createAttributionEvent() {
    try {
        return baseParams(currentProfile());
    } catch (const std::exception& error) {
        reportFailure(error, "StatusCallBack:5");
        return {};
    }
}

void EventReporting::sendAttributionEvent(const std::string& evt, const EventParams& params) {
    platform::attribution().sendEvent(evt, {params.begin(), params.end()});
}

void EventReporting::sendAnalyticsEvent(const std::string& evt, const EventParams& params) {
    if (globals().isBackendInit) platform::analytics().logEvent(evt, {params.begin(), params.end()});
}

void EventReporting::sendAttributionEventWithBase(const std::string& evt, const EventParams& extra) {
    sendAttributionEvent(evt, joined(createAttributionEvent(), extra));
}

void EventReporting::logAnalyticsEvent(const std::string& evt, bool logAttributionEvent, bool logBackendEvent,
                                       const EventParams& additionalParams) {
    // Comes before the parameters are joined, so a repeated key that throws below does not cost
    // analytics the event.
    if (logBackendEvent) sendOrQueueAnalyticsEvent(evt);
    if (!logAttributionEvent) return;
    // Read now even if the event has to wait: a held event carries the score, mode and currency of
    // the moment it happened.
    EventParams params = joined(playerParams(currentProfile()), additionalParams);
    if (AttributionManager::instance->isInitialized) {
        sendAttributionEvent(evt, params);
    } else {
        AttributionManager::instance->AddPendingEvent(evt, std::move(params));
    }
}

void EventReporting::logAnalyticsEvents(const std::string& evt, bool logAttributionEvent) {
    try {
        // Attribution goes first, so an exception here skips the analytics event too and ends in
        // `reportFailure`.
        if (logAttributionEvent) sendAttributionEventWithBase(evt);
        sendOrQueueAnalyticsEvent(evt);
    } catch (const std::exception& error) {
        reportFailure(error, "StatusCallBack:6");
    }
}

void EventReporting::sendOrQueueAnalyticsEvent(const std::string& evt) {
    if (globals().isBackendInit) {
        sendAnalyticsEvent(evt);
    } else {
        saveAnalyticsEvent(evt);
    }
}

void EventReporting::saveAnalyticsEvent(const std::string& evt) {
    // Keeps the name without parameters or time. Repeated names stay, and are sent in the order
    // they came.
    globals().analyticsPendingEvtList.push_back(evt);
}

void EventReporting::logPendingAnalyticsEvents() {
    std::vector<std::string>& pending = globals().analyticsPendingEvtList;
    logInfo("ZT: Sending {} pending analytics events", pending.size());
    // Calls the platform directly, not `sendAnalyticsEvent`: `BackendManager::onStarted` can ask
    // for the pending events before it sets `isBackendInit`, and they would be dropped then.
    for (const std::string& evt : pending) platform::analytics().logEvent(evt);
    pending.clear();
    logInfo("ZT: Pending analytics events sent");
}

void EventReporting::HandleAppOpenEvent() {
    // Returns before the date is stored, so a later call on the same day can still report once the
    // ads have started.
    if (!platform::ads().isInitialized()) return;
    const DateTime now = clocks().now();
    const std::optional<DateTime> last = getStoredDate(lastAppOpenKey);
    // Compares calendar dates, not elapsed hours: opens at 23:50 and at 00:10 count as two days.
    if (last && last->date() == now.date()) return;
    setStoredDate(lastAppOpenKey, now);
    sendAttributionEventWithBase("AppOpen", {{"val2", to_string(prefs().getInt("noOfBlocksOpen"))}});
}

void EventReporting::HandleAppOpenDay() {
    const std::optional<DateTime> installed = getStoredDate(PrefKeys::installDt);
    if (!installed) return;
    for (const int day : reportedDaysAfterInstall) {
        const std::string name = "AppOpenDay" + to_string(day);
        // Whole calendar days count: after an install on 10 March at 23:00, day 1 is all of 11
        // March. A day on which this is not called is not made up for later.
        if (installed->date().addDays(day) != clocks().now().date() || prefs().hasKey(name)) continue;
        // Marked before sending, and `logAnalyticsEvents` swallows exceptions, so a failed send is
        // not repeated.
        StoredInt{name.c_str()}.set(Status::YES);
        logAnalyticsEvents(name, true);
    }
}

void EventReporting::sendHackerEvent(const std::string& evtName, int combo, int peakMoves) {
    const EventParams params{{"combo", to_string(combo)}, {"peakMoves", to_string(peakMoves)}};
    // Analytics gets just the two numbers, and nothing before the backend is ready; attribution
    // gets the base set as well, in either case.
    sendAnalyticsEvent(evtName, params);
    sendAttributionEventWithBase(evtName, params);
}

void EventReporting::logUserReview(const std::string& review, int stars) {
    const UserProfile& profile = currentProfile();
    if (globals().isBackendInit) {
        // The user's id is the document's id, so a second review replaces the first.
        BackendManager::Instance().SaveData(feedbackCollection, profile.userId,
                                            {{"Review", review},
                                             {"stars", stars},
                                             {"dt", clocks().now().format()},
                                             {"instVer", profile.installVersion},
                                             {"appVer", globals().AppVersionNumeric},
                                             {"country", profile.country.str()},
                                             {"os", globals().os}});
    }
    // Sent whether or not the review could be stored above.
    sendAttributionEvent("UserFeedback",
                         joined(playerParams(profile), {{"stars", to_string(stars)}, {"Review", review}}));
    logInfo("logUserReview");
}

void EventReporting::logOnCrashReporter(const std::string& log) {
    if (globals().isBackendInit) platform::crashReporter().log(log);
}

}  // namespace pellora
