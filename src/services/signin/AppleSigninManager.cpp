/*
 * Asks Apple for a credential and hands it to `AppManager`, and signs the profile out when the
 * stored credential is revoked or not found. `init` runs two seconds after the start, and until
 * then a sign-in is answered with `Failure`. The Apple user id is kept in the profile's `emailId`,
 * which the credential check reads. A single callback is held during a sign-in; failures use it up
 * and a success drops it.
 */
#include "services/signin/AppleSigninManager.h"

#include <utility>

#include <fmt/format.h>

#include "engine/core/Strings.h"
#include "engine/time/Tween.h"
#include "foundation/core/Singleton.h"
#include "foundation/profile/LoginTypes.h"
#include "foundation/profile/UserProfile.h"
#include "foundation/state/Globals.h"
#include "services/AppManager.h"
#include "services/backend/BackendManager.h"
#include "services/profile/CurrentProfile.h"

namespace pellora {

using platform::Answer;
using platform::AppleCredential;
using platform::appleSignIn;
using platform::CredentialState;

namespace {
constexpr float initDelaySeconds = 2;
constexpr int shortestAppleUserId = 6;

void signOutOfApple(bool doUpdate) {
    UserProfile& profile = currentProfile();
    // A player who is still logged in to the social network keeps the login type.
    if (!platform::social().isLoggedIn()) profile.loginType = LoginTypes::Non;
    // This field holds the Apple user id. Once it is empty, `init` no longer checks a credential
    // at later starts.
    profile.emailId = "";
    appManager().updateUserProfile(globals().userProfile, doUpdate);
}

/// Of the secrets, only the lengths are logged.
void showReceivedAppleData(const AppleCredential& credential) {
    std::string text = "Apple user id: " + credential.user;
    if (credential.kind == AppleCredential::Kind::AppleId) {
        text += fmt::format(
            "\nReal user status: {}\nState: {}\nIdentity token: {} bytes\nAuthorization code: {} bytes"
            "\nAuthorized scopes: {}\nEmail: {}",
            static_cast<int>(credential.realUserStatus), credential.state, credential.identityToken.size(),
            credential.authorizationCode.size(), fmt::join(credential.authorizedScopes, ", "),
            credential.email);
    }
    if (const auto& name = credential.fullName) {
        text += fmt::format("\nName: {} | {} | {} | {} | {}", name->defaultStyle, name->shortStyle,
                            name->mediumStyle, name->longStyle, name->abbreviatedStyle);
        if (!name->phonetic.empty()) text += "\nPhonetic name: " + name->phonetic;
    }
    logInfo("{}", text);
}
}  // namespace

void AppleSigninManager::onCreate() {
    if (claimInstance(instance, *this)) node().name = "AppleSigninManager";
}

void AppleSigninManager::onStart() {
    delayedCall(this, initDelaySeconds, [this] { init(); });
}

void AppleSigninManager::init() {
    // On a device without Apple sign-in `ready_` stays false, so `SignInWithApple` goes on
    // answering `Failure`.
    if (!isAppleLoginSupported()) return;
    // Set before the profile is looked at, because a player who has no Apple login yet must be
    // able to sign in.
    ready_ = true;

    const auto& profile = globals().userProfile;
    if (!profile || profile->loginType != LoginTypes::Apple) return;
    // An id this short is not worth asking Apple about: "12345" is skipped, "123456" is checked.
    if (characterCount(profile->emailId) < shortestAppleUserId) return;
    // The signal covers a revocation while the app runs, and the check below one that happened
    // while it was closed.
    appleSignIn().credentialRevoked.add(this, [] { signOutOfApple(true); });
    CheckCredentialStatusForUserId(profile->emailId);
}

void AppleSigninManager::CheckCredentialStatusForUserId(const std::string& appleUserId) {
    appleSignIn().credentialState(appleUserId, this, [](const Answer<CredentialState>& state) {
        // An unanswered check, for instance without a network, leaves the player signed in. Only
        // the two states below sign them out, and they differ just in the flag passed to
        // `updateUserProfile`.
        if (!state.ok()) return logWarning("The Apple credential could not be checked: {}", *state.error);
        if (state.value == CredentialState::Revoked) signOutOfApple(true);
        if (state.value == CredentialState::NotFound) signOutOfApple(false);
    });
}

void AppleSigninManager::SignInWithApple(StatusCallBackDelegate callback) {
    // Stored before the test of `ready_`, since `sendCallback` takes the callback from this field.
    callBack = std::move(callback);
    if (!ready_) return sendCallback(Constants::Failure);

    appleSignIn().signIn({.fullName = true, .email = true}, this,
                         [this](const Answer<AppleCredential>& answer) {
                             if (answer.ok()) return linkUserData(answer.value);
                             logWarning("Sign in with Apple failed {}", *answer.error);
                             sendCallback(Constants::Failure);
                         });
}

void AppleSigninManager::linkUserData(const AppleCredential& credential) try {
    // Linking needs the cloud database, so without one the sign-in counts as failed before the
    // profile is touched.
    if (!BackendManager::cloudStore()) return sendCallback(Constants::Failure);
    appManager().onAppleLogin(credential.user, credential);
    showReceivedAppleData(credential);
    // Dropped without a call, because the rest of the sign-in answers through `AppManager`. It is
    // dropped last, so that an exception above can still be answered with `Failure`.
    callBack = nullptr;
} catch (const std::exception& error) {
    logError("ex during appleAccout: {}", error.what());
    sendCallback(Constants::Failure);
}

void AppleSigninManager::sendCallback(int status) {
    // The field is emptied before the call. The callback therefore runs at most once, and if it
    // starts a new sign-in, the new callback is not wiped. With nothing owed this does nothing.
    if (const StatusCallBackDelegate owed = std::exchange(callBack, {})) owed(status);
}

}  // namespace pellora
