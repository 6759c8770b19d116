// Runs the Apple sign-in, and signs the profile out when Apple no longer vouches for its account.
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "foundation/state/Constants.h"
#include "platform/accounts/AppleSignIn.h"

namespace pellora {

/// Does nothing on a device that is not Apple's.
class AppleSigninManager : public Component {
public:
    static inline Handle<AppleSigninManager> instance;

    static bool isAppleLoginSupported() { return platform::appleSignIn().isSupported(); }

    /// Only a failure is answered; a success goes to `AppManager::onAppleLogin`.
    void SignInWithApple(StatusCallBackDelegate callback);
    void CheckCredentialStatusForUserId(const std::string& appleUserId);

private:
    void onCreate() override;
    void onStart() override;
    void init();

    void linkUserData(const platform::AppleCredential& credential);
    void sendCallback(int status);

    bool ready_ = false;
    StatusCallBackDelegate callBack;
};

}  // namespace pellora
