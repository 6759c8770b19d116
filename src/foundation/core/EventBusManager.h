// Notifications without a payload, between features that do not know each other.
#pragma once

#include <map>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace pellora {

enum class EvtType {
    ColorBlindSettingChange,
    MusicSettingChange,
    ThemeChange,
    LevelCompletion,
    LineCompletion,
    LineBreak,
    OnGridCompletion,
    OnPlayTimeThreshold,
    OnNotificationReceived,
    OnTilesAnimCompletion,
    OnDotsGrowAnimCompletion,
    VideoAdLoaded,
    VideoAdExpired,
    ReturnFromBackground,
    OnRvClosed,
    OnInterstitialClosed,
    OnBannerLoaded,
};

/// A loaded scene must hold one from its first use on; it then outlives that scene.
class EventBusManager : public Component {
public:
    /// Null, with an error in the log, when no scene holds a bus.
    static EventBusManager* instance();

    static void subscribe(EvtType eventType, Lifetime owner, Action listener);
    /// Removes what `owner` subscribed to that type.
    static void unSubscribe(EvtType eventType, const Lifetime& owner);
    /// Calls the listeners, in the order of subscription, before it returns.
    static void publishEvent(EvtType eventType);

private:
    void init();

    static inline Handle<EventBusManager> _instance;

    std::map<EvtType, Event<>> eventDictionary;
};

}  // namespace pellora
