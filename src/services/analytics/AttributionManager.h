// Starts the attribution service, and writes where the install came from into the profile.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "foundation/ports/ServicesPort.h"

namespace pellora {

class AttributionManager : public Component {
public:
    static inline Handle<AttributionManager> instance;

    /// True from the first conversion data on.
    bool isInitialized = false;

    /// Needs the profile.
    void init();

    /// Keeps an event until the conversion data has come.
    void AddPendingEvent(std::string eventName, EventParams eventData);
    void TriggerPendingEvents();

private:
    using Data = std::map<std::string, std::string>;

    struct PendingEventsData {
        std::string eventName;
        EventParams AeventData;
    };

    void onCreate() override;

    void onConversionDataSuccess(const Data& conversionData);
    void onConversionDataFail(const std::string& error);
    void onAppOpenAttribution(const Data& attributionData);
    void onAppOpenAttributionFailure(const std::string& error);

    std::vector<PendingEventsData> pendingEvents;
};

}  // namespace pellora
