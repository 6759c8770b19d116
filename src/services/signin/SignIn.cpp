/*
 * Links the profile to an Apple or social network account, and merges it with the cloud profile of
 * that account. `startSignIn` leaves the callback with `AppManager` and starts the login, and the
 * account's details then arrive through callbacks. The `checkIfUserAlready...` methods take the
 * cloud profile, or null if there is none, choose the profile that goes on, write the account into
 * it and save it. The account is written after the merge, because either profile may win. The
 * profile in use and the progress shown are shared through `globals()`.
 */
#include "services/signin/SignIn.h"

#include "engine/time/Clocks.h"
#include "foundation/prefs/PrefKeys.h"
#include "foundation/profile/LoginTypes.h"
#include "foundation/state/Globals.h"
#include "foundation/store/DatabaseManager.h"
#include "foundation/util/Utillites.h"
#include "platform/reporting/Analytics.h"
#include "platform/reporting/CrashReporter.h"
#include "services/AppManager.h"
#include "services/profile/CurrentProfile.h"
#include "services/signin/AppleSigninManager.h"

namespace pellora {

using platform::social;

namespace {
using Profile = std::shared_ptr<UserProfile>;

/// In percent.
enum class Progress { Started = 20, LoggedIn = 40, DetailsKnown = 60, Merging = 90, Done = 100 };

constexpr const char* loginEvent = "af_login";
constexpr StoredInt FBRewardReceived{PrefKeys::loginRewardReceived};

void reach(Progress progress) {
    globals().fbLoginProgressPercentage = static_cast<int>(progress);
}

void startSignIn(Lifetime owner, StatusCallBackDelegate callback, const Action& start) {
    // The callback is owed before anything can fail, so being offline and an exception in `start`
    // are both answered here. If `start` returns normally, the callbacks it set up have to answer.
    appManager().oweStatus(std::move(owner), std::move(callback));
    if (!Utillites::isInternetAvailable()) return appManager().answerStatus(Constants::Failure);
    try {
        start();
    } catch (const std::exception& error) {
        logError("{}", error.what());
        appManager().answerStatus(Constants::Failure);
    }
}

// The Apple id goes into `emailId`, where `AppleSigninManager::init` looks for it at the next
// start. The Facebook fields are emptied so that the profile names one account only.
void writeAppleAccount(UserProfile& profile, const std::string& appleUserId) {
    profile.fbAccessToken = "";
    profile.facebookId = "";
    profile.loginType = LoginTypes::Apple;
    profile.emailId = appleUserId;
}

void writeSocialAccount(UserProfile& profile) {
    profile.facebookId = social().userId();
    profile.firstName = globals().FBUserName;
    profile.loginType = LoginTypes::Facebook;
    profile.emailId = "";
}

/// The profile that goes on, as one of this device and under the cloud profile's id.
Profile mergeWith(Profile cloud) {
    reach(Progress::Merging);
    // Read before the clean-up on the next line, which clears the local database.
    Profile local = DatabaseManager::GetUserProfile();
    DatabaseManager::CleanLocalDataBaseOnFBLogin();
    if (!cloud) return local;
    // The higher score wins, and a tie goes to this device. With 400 here and 500 in the cloud,
    // the cloud profile goes on with this device's push token. With 500 on both sides the local
    // one goes on under the cloud's user id.
    if (local->maxScore < cloud->maxScore) {
        cloud->pushDeviceToken = globals().PushDeviceToken;
        return cloud;
    }
    local->userId = cloud->userId;
    return local;
}

void takeOverIfAnotherPlayer(const Profile& winner) {
    // Compares with the profile still in use, so it has to run before `finishMerge` passes the
    // winner on.
    if (winner->userId != currentProfile().userId) DatabaseManager::SyncUserDetailAsPerCloudProfile(winner);
}

void finishMerge(const Profile& winner, bool doUpdate) {
    appManager().updateUserProfile(winner, doUpdate);
    reach(Progress::Done);
}

void startUpAgain() {
    // The sign-in is answered with the result of the start-up, not before it.
    appManager().appStartUp([](int status) { appManager().answerStatus(status); });
}

void SocialLogout_AppStartUpDoneDelegate(int status) {
    // The logout has cleaned the database, so the profile in memory is replaced by the stored one.
    // If none is stored, the one in memory stays.
    if (Profile stored = DatabaseManager::GetUserProfile()) globals().userProfile = std::move(stored);
    appManager().answerStatus(status);
}

void announceUserId() {
    platform::analytics().setUserId(currentProfile().userId);
    platform::crashReporter().setUserId(currentProfile().userId);
}
}  // namespace

// Apple.

void SignIn::linkAppleAccount(Lifetime owner, StatusCallBackDelegate statusCallBackMethod) {
    startSignIn(std::move(owner), std::move(statusCallBackMethod), [this] {
        reach(Progress::Started);
        AppleSigninManager::instance->SignInWithApple([this](int status) { appleLoginCallback(status); });
    });
}

void SignIn::appleLoginCallback(int status) {
    appManager().answerStatus(status);
}

void SignIn::onAppleLogin(const std::string& userId, const platform::AppleCredential& credential) {
    // Both are kept for `checkIfUserAlreadyAppleUser`, which has to write them again, as the merge
    // may put another profile in place of this one.
    AppleCredential = credential;
    appleUserId = userId;
    reach(Progress::DetailsKnown);

    const Profile profile = globals().userProfile;
    writeAppleAccount(*profile, userId);
    // Apple gives the name only at the first authorisation, so a later sign-in without one must
    // leave the stored name alone.
    if (credential.fullName) profile->firstName = credential.fullName->mediumStyle;
    appManager().updateUserProfile(profile, false);
    appManager().sendAttributionEvent(loginEvent, {{loginEvent, "Apple"}});
}

// Links the account without looking for a cloud profile: nothing is merged, and success is
// answered at once.
void SignIn::withoutServerAppleLogin(const std::string& userId, const platform::AppleCredential& credential) {
    const Profile profile = globals().userProfile;
    if (credential.fullName) profile->firstName = credential.fullName->shortStyle;
    profile->loginType = LoginTypes::Apple;
    profile->emailId = userId;
    appManager().updateUserProfile(profile, true);
    appleLoginCallback(Constants::Success);
}

void SignIn::checkIfUserAlreadyAppleUser(int /*status*/, Profile resObj) {
    const Profile winner = mergeWith(resObj);
    writeAppleAccount(*winner, appleUserId);
    if (AppleCredential && AppleCredential->fullName)
        winner->firstName = AppleCredential->fullName->mediumStyle;
    // Without a cloud profile the local one simply goes on, and there is no other player's data to
    // take over.
    if (resObj) takeOverIfAnotherPlayer(winner);
    finishMerge(winner, false);
    // With no cloud profile the start-up runs again and gives the answer; otherwise success is
    // answered below. One path must not do both, or the callback would be answered twice.
    if (!resObj) return startUpAgain();
    announceUserId();
    appleLoginCallback(Constants::Success);
}

void SignIn::testAppleLogin() {
    currentProfile().loginType = LoginTypes::Apple;
    currentProfile().emailId = "123456";
    appManager().updateUserProfile(globals().userProfile, false);
}

// The same merge with a fixed account id, but without taking over another player's data, and with
// no answer when a cloud profile is given.
void SignIn::test_checkIfUserAlreadyAppleUser(int /*status*/, Profile resObj) {
    const Profile winner = mergeWith(resObj);
    writeAppleAccount(*winner, "12345");
    finishMerge(winner, false);
    if (!resObj) startUpAgain();
}

// The social network.

void SignIn::InitCallback() {
    if (!social().isInitialized()) return logInfo("The social network failed to initialise");
    social().activateApp();
}

void SignIn::OnHideGame(bool isGameShown) {
    // A time scale of 0 makes game time stand still until the game is shown again.
    clocks().timeScale = isGameShown ? 1 : 0;
}

void SignIn::linkSocialUser(Lifetime owner, StatusCallBackDelegate statusCallBackMethod) {
    startSignIn(std::move(owner), std::move(statusCallBackMethod), [this] {
        // A player who is already logged in goes straight to fetching the details, without a new
        // login.
        if (social().isLoggedIn()) return AuthCallback();
        reach(Progress::Started);
        // The outcome is ignored because `AuthCallback` asks the network itself whether the player
        // is logged in, which covers a cancelled login too.
        social().logIn({"public_profile"}, appOwner(), [this](const platform::Outcome&) { AuthCallback(); });
    });
}

void SignIn::AuthCallback() {
    if (!social().isLoggedIn()) return appManager().answerStatus(Constants::Failure);
    social().get("me?fields=name", appOwner(), std::bind_front(&SignIn::UserCallBack, this));
    reach(Progress::LoggedIn);
}

void SignIn::UserCallBack(const platform::Answer<platform::Social::Reply>& result) {
    const auto name = result.value.find("name");
    // A reply without a name is what counts as a failed request; the error itself is not looked
    // at.
    if (name == result.value.end()) return appManager().answerStatus(Constants::Failure);
    reach(Progress::DetailsKnown);
    // Kept in `globals()` because `writeSocialAccount` needs it later, once the merge has chosen
    // the profile.
    globals().FBUserName = name->second;
    appManager().sendAttributionEvent(loginEvent, {{loginEvent, social().networkName()}});
}

void SignIn::checkIfUserAlreadySocialUser(int status, Profile resObj) {
    if (status != Constants::Success) {
        // Without the logout, the next attempt would find the player logged in and skip the login.
        social().logOut();
        return appManager().answerStatus(Constants::Failure);
    }
    const Profile winner = mergeWith(resObj);
    writeSocialAccount(*winner);
    if (resObj) {
        // An account that already has a cloud profile is marked as having received its login
        // reward; a new account is not.
        FBRewardReceived.set(Status::YES);
        takeOverIfAnotherPlayer(winner);
    }
    finishMerge(winner, true);
    // Runs with or without a cloud profile, unlike the Apple path, and its status is the answer to
    // the caller.
    startUpAgain();
    announceUserId();
}

void SignIn::SocialLogout(Lifetime owner, StatusCallBackDelegate statusCallBackMethod) {
    appManager().oweStatus(std::move(owner), std::move(statusCallBackMethod));
    if (!Utillites::isInternetAvailable()) return appManager().answerStatus(Constants::Failure);
    // The order matters: the progress is read from the local database, so it must be sent before
    // the clean-up below, and while the player is still logged in.
    syncUserProgressWithServer();
    social().logOut();
    DatabaseManager::CleanLocalDataBaseOnFBLogout();
    appManager().appStartUp(SocialLogout_AppStartUpDoneDelegate);
    appManager().deleteSavedGame();
}

void SignIn::syncUserProgressWithServer() {
    appManager().updateUserProfile(DatabaseManager::GetUserProfile(), true);
}

}  // namespace pellora
