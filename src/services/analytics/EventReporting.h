// What `AppManager` tells the analytics, attribution and crash services.
#pragma once

#include <string>

#include "foundation/ports/ServicesPort.h"

namespace pellora {

class EventReporting {
public:
    /// The base parameters of an attribution event: the player's gems, revenue, ad counts and A/B tests.
    EventParams createAttributionEvent();

    /// Sends exactly these parameters, at once.
    void sendAttributionEvent(const std::string& evt, const EventParams& params);
    /// The same to analytics. The event is dropped while the backend is not ready.
    void sendAnalyticsEvent(const std::string& evt, const EventParams& params = {});
    /// Sends the base parameters and `extra` to attribution, at once.
    void sendAttributionEventWithBase(const std::string& evt, const EventParams& extra = {});

    /// Analytics gets the name; attribution also gets the player's parameters and `additionalParams`, which
    /// throws `std::invalid_argument` if it repeats one of them. Each waits for its service to be ready.
    void logAnalyticsEvent(const std::string& evt, bool logAttributionEvent, bool logBackendEvent,
                           const EventParams& additionalParams = {});
    /// Analytics gets the name, once it is ready; attribution, if asked, the base parameters at once.
    void logAnalyticsEvents(const std::string& evt, bool logAttributionEvent);

    /// Keeps a name for `logPendingAnalyticsEvents`.
    void saveAnalyticsEvent(const std::string& evt);
    void logPendingAnalyticsEvents();

    /// "AppOpen", once a day, when the ads have started.
    void HandleAppOpenEvent();
    /// "AppOpenDay1", 3 and 7, each once and only on that very day after the install.
    void HandleAppOpenDay();
    void sendHackerEvent(const std::string& evtName, int combo, int peakMoves);
    /// Stores the player's feedback in the cloud and reports it.
    void logUserReview(const std::string& review, int stars);

    /// Dropped while the backend is not ready.
    void logOnCrashReporter(const std::string& log);

private:
    void sendOrQueueAnalyticsEvent(const std::string& evt);
};

}  // namespace pellora
