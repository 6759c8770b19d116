// The one façade through which every feature reaches the app's services. It runs the start-up and the play
// sessions itself; each other job is a base class with a header of its own.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/state/Constants.h"
#include "services/analytics/EventReporting.h"
#include "services/config/RemoteFeatures.h"
#include "services/engagement/LeaderboardCache.h"
#include "services/engagement/Prompts.h"
#include "services/engagement/Rewards.h"
#include "services/profile/ProfileSync.h"
#include "services/purchases/Purchases.h"
#include "services/signin/SignIn.h"

namespace pellora {

/// Main thread only.
class AppManager : public EventReporting,
                   public LeaderboardCache,
                   public ProfileSync,
                   public Prompts,
                   public Purchases,
                   public RemoteFeatures,
                   public Rewards,
                   public SignIn {
public:
    /// Its first use switches the log off, until `isDeveloper` finds a developer.
    static AppManager& instance();

    /// Loads the profile and the config, and sets the backend and the ads going. Answers before it returns:
    /// `Success`, or `Failure` if a step threw. It runs again after a change of account.
    void appStartUp(const StatusCallBackDelegate& done);
    /// Gives the timers and counters in the preferences their first values, and stamps the launch.
    void CreatePlayerPrefs();
    /// Builds and drops one calendar of each kind that dates are kept in, so that their data is loaded before
    /// play. A calendar that cannot be built is no fault.
    static void addCallendars();

    void userSessionStarts();
    /// Starts a new session, unless the device is offline or the features config says not to.
    void syncUserSessionOnLevelComplete();
    /// Adds a game of `playTime` seconds to the session and reports it.
    void GameOver(int playTime, bool isGameReset);
    /// Empties the saved game, and zeroes the score and the revive counters.
    void deleteSavedGame();
    /// Told which scene or screen is shown. "SPLASH" and "GAME_END" wake the outside services.
    void currentScene(const std::string& sceneName);

    /// Switches the log on when it is true.
    bool isDeveloper();

    /// The one answer owed to whoever started a purchase or a sign-in.
    StatusCallBackDelegate statusCallBack;
    /// Takes on that answer. The request that it replaces is answered `Failure`.
    void oweStatus(Lifetime owner, StatusCallBackDelegate callback) {
        answerStatus(Constants::Failure);
        if (callback) statusCallBack = ownedBy(std::move(owner), std::move(callback));
    }
    /// Gives that answer, if one is owed, and forgets it.
    void answerStatus(int status);

    /// 999, 2.5k, 25k, 1.2M, 2.1B.
    static std::string FormatScore(int score);
    /// The pieces between commas that are whole numbers.
    static std::vector<int> StringToIntArray(std::string_view myNumbers);
    /// The key of a record's first field.
    template <StoredRecord Record>
    static std::string GetName(const Record& item) {
        std::string first;
        item.forEachField([&](std::string_view key, const auto&) {
            if (first.empty()) first = key;
        });
        return first;
    }
    static bool IsIpadByModel();
    /// The game runs on none of these phones, and holds back no feature.
    static bool isIphone14orGreater() { return false; }
    static bool isIphoneMini() { return false; }
    static bool isFeatureAvailable(int /*type*/) { return true; }
    /// Logs the message behind the name of the calling function.
    static void showDebugLog(std::string_view message, const char* caller = __builtin_FUNCTION());

    AppManager();

private:
    void runStartUpSteps();
};

inline AppManager& appManager() {
    return AppManager::instance();
}

}  // namespace pellora
