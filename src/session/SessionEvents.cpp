/*
 * Sends a named event to analytics and attribution, and keeps the first-line flag in the player's
 * preferences, where a missing key reads as not cleared.
 */
#include "session/SessionEvents.h"

#include "foundation/prefs/PlayerPrefManager.h"
#include "services/AppManager.h"

namespace pellora {

void reportGameEvent(const std::string& name) {
    appManager().sendAnalyticsEvent(name);
    appManager().sendAttributionEventWithBase(name);
}

bool isFirstLineCleared() {
    return PlayerPrefManager::Get(PlayerPrefKeys::TutorialShown, 0) != 0;
}

void setFirstLineCleared() {
    PlayerPrefManager::Set(PlayerPrefKeys::TutorialShown, 1);
}

}  // namespace pellora
