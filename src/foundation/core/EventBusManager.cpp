/*
 * Keeps one list of listeners per event type and raises it on request. Subscribing and publishing
 * look the bus up in the loaded scenes when none is cached.
 */
#include "foundation/core/EventBusManager.h"

#include "engine/scene/Scenes.h"

namespace pellora {

EventBusManager* EventBusManager::instance() {
    if (_instance) return _instance.get();
    _instance = scenes().find<EventBusManager>();
    if (_instance) {
        // Keeping the node lets the bus outlive the scene it was found in.
        _instance->init();
    } else {
        logError("There needs to be one active EventBusManager on a node of the scene.");
    }
    return _instance.get();
}

void EventBusManager::init() {
    scenes().keep(node());
}

void EventBusManager::subscribe(EvtType eventType, Lifetime owner, Action listener) {
    if (EventBusManager* bus = instance()) {
        bus->eventDictionary[eventType].add(std::move(owner), std::move(listener));
    }
}

void EventBusManager::unSubscribe(EvtType eventType, const Lifetime& owner) {
    // Uses the cached handle only, so a call before a bus was found does nothing and logs no
    // error.
    if (_instance) _instance->eventDictionary[eventType].remove(owner);
}

void EventBusManager::publishEvent(EvtType eventType) {
    if (EventBusManager* bus = instance()) bus->eventDictionary[eventType].raise();
}

}  // namespace pellora
