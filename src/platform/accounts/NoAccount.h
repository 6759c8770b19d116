// The services that need an account, as they answer on a device that has none.
#pragma once

#include "platform/accounts/AppleSignIn.h"
#include "platform/accounts/Social.h"
#include "platform/store/Review.h"

namespace pellora::platform {

// Initialising works, but nobody is ever logged in: `userId` is always empty, which makes
// `isLoggedIn` false. It is an `Owner` because `initialize` posts a task that writes to this
// object.
class NoAccountSocial final : public Social, public Owner {
public:
    std::string networkName() const override { return "Social"; }
    void initialize(Lifetime owner, Action then) override;
    bool isInitialized() const override { return initialized_; }
    void activateApp() override;
    void logIn(std::vector<std::string> readPermissions, Lifetime owner, OnOutcome then) override;
    void logOut() override {}
    std::string userId() const override { return {}; }
    void get(std::string path, Lifetime owner, OnAnswer<Reply> then) override;

private:
    // Set by a posted task, not by the call to `initialize` itself.
    bool initialized_ = false;
};

// Holds no state that a later task would write to, so it needs no `Owner` base.
class NoAccountAppleSignIn final : public AppleSignIn {
public:
    bool isSupported() const override { return false; }
    void signIn(Scopes scopes, Lifetime owner, OnAnswer<AppleCredential> then) override;
    void credentialState(std::string appleUserId, Lifetime owner, OnAnswer<CredentialState> then) override;
};

// Both steps are refused, and `launch` ignores the info it is given.
class NoAccountReview final : public Review {
public:
    void requestInfo(Lifetime owner, OnAnswer<ReviewInfo> then) override;
    void launch(ReviewInfo info, Lifetime owner, OnOutcome then) override;
};

}  // namespace pellora::platform
