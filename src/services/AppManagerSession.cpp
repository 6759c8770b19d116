// Play sessions, the end of a game, and what a change of scene sets off.
#include "engine/core/Log.h"
#include "engine/time/Clocks.h"
#include "foundation/prefs/PrefKeys.h"
#include "foundation/records/FeaturesTypes.h"
#include "foundation/state/UIGlobals.h"
#include "foundation/util/Saturating.h"
#include "foundation/util/Utillites.h"
#include "platform/accounts/Social.h"
#include "services/AppManager.h"
#include "services/ports/ServicesSessionPort.h"
#include "services/profile/CurrentProfile.h"

namespace pellora {

namespace {
constexpr StoredInt sessionCount{PrefKeys::sessionCount};
constexpr StoredInt lives{UIGlobals::noOfLifesKey};

void wakeSocialNetwork() {
    platform::Social& social = platform::social();
    // Once the network is initialized, waking it takes no more than this; the handler and the
    // set-up below are for the time before.
    if (social.isInitialized()) return social.activateApp();
    // Removed before it is added, so that waking again while initialization is still under way
    // does not leave two handlers.
    social.gameShown.remove(appOwner());
    social.gameShown.add(appOwner(), [](bool isGameShown) { appManager().OnHideGame(isGameShown); });
    social.initialize(appOwner(), [] { appManager().InitCallback(); });
}

void loadFeaturedProfile() {
    const auto record = appManager().GetFeaturesConfig(FeaturesTypes::FenlockFbProfile);
    // Without a record, the featured profile set earlier stays as it is.
    if (!record) return;
    auto featured = std::make_shared<UserProfile>();
    featured->userId = record->tag1;
    featured->facebookId = record->tag2;
    featured->firstName = record->tag3;
    globals().fenlockProfile = std::move(featured);
}
}  // namespace

void AppManager::userSessionStarts() {
    // Replaces the whole session, so play time and level go back to their defaults.
    globals().userSession = {.sDt = clocks().now()};
    sessionCount.set(saturatingAdd(sessionCount.get(), 1));
    setupUserProfile();
    HandleAppOpenEvent();
    HandleAppOpenDay();
    updateUserProfile(globals().userProfile, false);
}

void AppManager::syncUserSessionOnLevelComplete() {
    if (!Utillites::isInternetAvailable()) return;
    const auto record = GetFeaturesConfig(FeaturesTypes::UserSession);
    // Only a record whose tag1 yields zero or less holds the new session back; with no record at
    // all it starts.
    if (!record || getIntValueFromString(record->tag1, 1) > 0) userSessionStarts();
}

void AppManager::GameOver(int playTime, bool isGameReset) {
    updateUserProfile(globals().userProfile, platform::social().isLoggedIn());
    UserSession& session = globals().userSession;
    // The game is added before the sync below, which may put a new session in this one's place.
    // Added afterwards, it would count towards the new session.
    session.playTime = saturatingAdd(session.playTime, playTime);
    ++session.level;
    syncUserSessionOnLevelComplete();
    logAnalyticsEvent(isGameReset ? "Game Reset" : "Game Over", true, false);
}

void AppManager::deleteSavedGame() {
    servicesSession().ResetSavedGame();
    logInfo("*************** Deleting Game");
    Globals::ComboSoundCounter.set(0);
    lives.set(1);
    globals().IsNewHighScoreMade = false;
    Globals::reviveTime.set(0);
    Globals::reviveMoves.set(0);
    Globals::currentReviveGames.set(0);
    // Zeroed ahead of the update below, which would otherwise be asked for while the old score
    // still stood.
    currentProfile().setScore(0);
    updateUserProfile(globals().userProfile, platform::social().isLoggedIn());
}

void AppManager::currentScene(const std::string& sceneName) {
    globals().CurrentScene = sceneName;
    // Names that match none of these branches are recorded above and set nothing off.
    if (sceneName == "SPLASH") {
        wakeSocialNetwork();
        loadFeaturedProfile();
    } else if (sceneName == "GAME_END") {
        wakeSocialNetwork();
        APIScheduler();
    } else if (sceneName == "DAILY_REWARD") {
        logAnalyticsEvent("DR Visit", false, false);
    }
}

}  // namespace pellora
