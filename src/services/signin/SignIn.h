// How `AppManager` ties the profile to an Apple or social-network account, and unties it.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "foundation/state/Constants.h"
#include "platform/accounts/AppleSignIn.h"
#include "platform/accounts/Social.h"

namespace pellora {

struct UserProfile;

/// No screen offers a sign-in, and nothing looks an account up in the cloud: a sign-in that succeeds waits
/// until one of the two merges is given the result of such a lookup.
class SignIn {
public:
    // Apple.

    void linkAppleAccount(Lifetime owner, StatusCallBackDelegate statusCallBackMethod);
    void appleLoginCallback(int status);
    /// Writes the account into the profile.
    void onAppleLogin(const std::string& userId, const platform::AppleCredential& credential);
    /// Signs in without a merge, and answers `Success`.
    void withoutServerAppleLogin(const std::string& userId, const platform::AppleCredential& credential);
    /// The merge. `resObj` is the account's profile in the cloud, or null; the higher best score wins.
    void checkIfUserAlreadyAppleUser(int status, std::shared_ptr<UserProfile> resObj);

    /// For developers: a sign-in and a merge with a made-up account.
    void testAppleLogin();
    void test_checkIfUserAlreadyAppleUser(int status, std::shared_ptr<UserProfile> resObj);

    // The social network.

    /// For the end of the network's initialisation.
    void InitCallback();
    /// Stops game time while the network's own screens cover the game.
    void OnHideGame(bool isGameShown);

    void linkSocialUser(Lifetime owner, StatusCallBackDelegate statusCallBackMethod);
    /// The merge, as for Apple; a `status` other than `Success` logs the player out.
    void checkIfUserAlreadySocialUser(int status, std::shared_ptr<UserProfile> resObj);
    /// Forgets the player, and starts the services again for a new one. Answers before it returns.
    void SocialLogout(Lifetime owner, StatusCallBackDelegate statusCallBackMethod);
    void syncUserProgressWithServer();

private:
    void AuthCallback();
    void UserCallBack(const platform::Answer<platform::Social::Reply>& result);

    /// The last ones received.
    std::optional<platform::AppleCredential> AppleCredential;
    std::string appleUserId;
};

}  // namespace pellora
