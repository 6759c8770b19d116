/*
 * Answers the social, Apple sign-in and review services for a device without an account. Requests
 * that need an account go through `refuse`, while initialising the social service works and
 * activating the app is only written to the event log.
 */
#include "platform/accounts/NoAccount.h"

#include <nlohmann/json.hpp>

#include "platform/storage/EventLog.h"

namespace pellora::platform {

namespace {

template <class Result>
void refuse(Lifetime owner, std::function<void(const Result&)> then) {
    // `Result` needs a default constructor and an `error`; its other fields keep their defaults.
    Result refusal;
    refusal.error = "NoAccount";
    answerLater(std::move(owner), std::move(then), std::move(refusal));
}

}  // namespace

void NoAccountSocial::initialize(Lifetime owner, Action then) {
    // Posted ahead of `then`, so that `isInitialized` is already true there. It is tied to this
    // object, not to the caller's `owner`.
    dispatcher().post(this, [this] { initialized_ = true; });
    dispatcher().post(std::move(owner), std::move(then));
}

void NoAccountSocial::activateApp() {
    eventLog().record("social", "activate_app", nullptr);
}

void NoAccountSocial::logIn(std::vector<std::string>, Lifetime owner, OnOutcome then) {
    refuse(std::move(owner), std::move(then));
}

void NoAccountSocial::get(std::string, Lifetime owner, OnAnswer<Reply> then) {
    refuse(std::move(owner), std::move(then));
}

void NoAccountAppleSignIn::signIn(Scopes, Lifetime owner, OnAnswer<AppleCredential> then) {
    refuse(std::move(owner), std::move(then));
}

void NoAccountAppleSignIn::credentialState(std::string, Lifetime owner, OnAnswer<CredentialState> then) {
    refuse(std::move(owner), std::move(then));
}

void NoAccountReview::requestInfo(Lifetime owner, OnAnswer<ReviewInfo> then) {
    refuse(std::move(owner), std::move(then));
}

void NoAccountReview::launch(ReviewInfo, Lifetime owner, OnOutcome then) {
    refuse(std::move(owner), std::move(then));
}

}  // namespace pellora::platform
