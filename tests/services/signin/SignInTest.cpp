/*
 * Tests linking to an Apple account or a social network, the choice between the local and the
 * cloud profile, and signing out. Fake accounts are connected before the services start and answer
 * on a later frame, so tests run a few frames after a request. The result of the cloud search is
 * then handed to the manager directly, which lets a test choose the score of the profile that was
 * found. A higher cloud score replaces the local profile, while a tie keeps the local one under
 * the cloud id.
 */
#include <gmock/gmock.h>

#include "foundation/profile/LoginTypes.h"
#include "platform/accounts/AppleSignIn.h"
#include "platform/accounts/Social.h"
#include "support/ServicesTest.h"

namespace pellora {
namespace {

using platform::answerLater;
using platform::CredentialState;
using platform::OnAnswer;
using testing::ElementsAre;

// Signs in the same user each time. The state is public so that a test can set it before the
// services start and have their check of the credential read it.
class FakeApple : public platform::AppleSignIn {
public:
    CredentialState state = CredentialState::Authorized;

    bool isSupported() const override { return true; }
    void signIn(Scopes, Lifetime owner, OnAnswer<platform::AppleCredential> then) override {
        platform::AppleCredential credential;
        credential.user = "apple-user";
        // The full name is optional and has to be created before its parts can be set; this text
        // ends up as the first name in the profile.
        credential.fullName.emplace().mediumStyle = "Ada Dune";
        answerLater(std::move(owner), std::move(then), {{}, credential});
    }
    void credentialState(std::string, Lifetime owner, OnAnswer<CredentialState> then) override {
        answerLater(std::move(owner), std::move(then), {{}, state});
    }
};

// Stands for a network whose login succeeds. The user id is set before the answer is queued, so it
// can be read when the callback runs, and logging out empties it.
class FakeSocial : public platform::Social {
public:
    std::string networkName() const override { return "Friends"; }
    void initialize(Lifetime, Action) override {}
    bool isInitialized() const override { return true; }
    void activateApp() override {}
    void logIn(std::vector<std::string>, Lifetime owner, platform::OnOutcome then) override {
        user_ = "social-user";
        answerLater(std::move(owner), std::move(then), {});
    }
    void logOut() override { user_.clear(); }
    std::string userId() const override { return user_; }
    void get(std::string, Lifetime owner, OnAnswer<Reply> then) override {
        // Gives the same reply whatever is requested; the name in it becomes the first name in the
        // profile.
        answerLater(std::move(owner), std::move(then), {{}, {{"name", "Sam Sand"}}});
    }

private:
    std::string user_;
};

class SignInTest : public ServicesTest {
protected:
    StatusCallBackDelegate record() {
        return [this](int status) { answers.push_back(status); };
    }
    // Saves the score as well, so the comparison with a cloud profile has a stored best score to
    // work with.
    static void reachBestScore(int score) {
        profile().maxScore = score;
        appManager().updateUserProfile(globals().userProfile, false);
    }
    // Starts as a copy of the local profile, so only the id, the score and the gems differ. The
    // 9999 gems show which of the two was kept.
    static std::shared_ptr<UserProfile> cloudProfile(int maxScore) {
        auto found = std::make_shared<UserProfile>(profile());
        found->userId = "cloud-id";
        found->maxScore = maxScore;
        found->currency = 9999;
        return found;
    }

    std::vector<int> answers;
};

TEST_F(SignInTest, WithoutAnAccountEverySignInFails) {
    startServices();
    // No fake is connected, so neither account can be linked. The logout fails as well, because
    // the device is offline by then.
    appManager().linkAppleAccount(appOwner(), record());
    appManager().linkSocialUser(appOwner(), record());
    runFrames(3);
    platform::settings().online = false;
    appManager().SocialLogout(appOwner(), record());
    EXPECT_THAT(answers, ElementsAre(-100, -100, -100));
}

TEST_F(SignInTest, OnATieTheLocalProfileGoesOnUnderTheCloudId) {
    connectPort<platform::AppleSignIn, FakeApple>();
    startServices();
    reachBestScore(500);
    const int gems = profile().currency;
    appManager().linkAppleAccount(appOwner(), record());
    runFrames(3);
    EXPECT_EQ(events("attribution", "af_login").size(), 1u);

    // With 500 on both sides the local gems stay and only the id changes. The name and the account
    // id come from the sign-in.
    appManager().checkIfUserAlreadyAppleUser(Constants::Success, cloudProfile(500));
    EXPECT_EQ(profile().userId, "cloud-id");
    EXPECT_EQ(profile().currency, gems);
    EXPECT_EQ(profile().emailId, "apple-user");
    EXPECT_EQ(profile().firstName, "Ada Dune");
    EXPECT_THAT(answers, ElementsAre(100));
}

TEST_F(SignInTest, ABetterCloudProfileTakesOverUntilTheLogout) {
    connectPort<platform::Social, FakeSocial>();
    startServices();
    reachBestScore(500);
    appManager().linkSocialUser(appOwner(), record());
    runFrames(3);
    // One point more than the local 500 is enough for the cloud profile and its gems to take over.
    appManager().checkIfUserAlreadySocialUser(Constants::Success, cloudProfile(501));

    EXPECT_THAT(answers, ElementsAre(100));
    EXPECT_EQ(profile().currency, 9999);
    EXPECT_EQ(profile().firstName, "Sam Sand");
    EXPECT_EQ(profile().facebookId, "social-user");
    EXPECT_EQ(events("identity", "crash").back()["params"]["userId"], "cloud-id");

    appManager().SocialLogout(appOwner(), record());
    EXPECT_THAT(answers, ElementsAre(100, 100));
    EXPECT_FALSE(platform::social().isLoggedIn());
    EXPECT_EQ(profile().loginType, LoginTypes::Non);
    // Signing out leaves a fresh profile, and the saved game is reset with it.
    EXPECT_EQ(profile().maxScore, 0);
    EXPECT_EQ(fakeSession().calls.back(), "ResetSavedGame");
}

TEST_F(SignInTest, AnAppleAccountThatIsNoLongerValidIsSignedOut) {
    const struct {
        const char* account;
        CredentialState state;
        const char* loginType;
    } cases[] = {
        {"123456", CredentialState::Authorized, LoginTypes::Apple},
        {"123456", CredentialState::Transferred, LoginTypes::Apple},
        {"12345", CredentialState::Revoked, LoginTypes::Apple},
        {"123456", CredentialState::Revoked, LoginTypes::Non},
        {"123456", CredentialState::NotFound, LoginTypes::Non},
    };
    for (const auto& c : cases) {
        restart();
        // The fake, its state and the stored login all have to be in place before the services
        // start, because the credential is checked during the start.
        connectPort<platform::AppleSignIn, FakeApple>().state = c.state;
        appManager().setupUserProfile();
        appManager().withoutServerAppleLogin(c.account, {});
        startServices();
        EXPECT_EQ(DatabaseManager::GetUserProfile()->loginType, c.loginType) << "case " << &c - cases;
    }

    // A credential revoked later, while the game runs.
    restart();
    // The default state is Authorized, so the login survives the start and only the event raised
    // below can end it.
    connectPort<platform::AppleSignIn, FakeApple>();
    appManager().setupUserProfile();
    appManager().withoutServerAppleLogin("123456", {});
    startServices();
    ASSERT_EQ(DatabaseManager::GetUserProfile()->loginType, LoginTypes::Apple);
    platform::appleSignIn().credentialRevoked.raise();
    EXPECT_EQ(DatabaseManager::GetUserProfile()->loginType, LoginTypes::Non);
    EXPECT_EQ(DatabaseManager::GetUserProfile()->emailId, "");
}

TEST_F(SignInTest, TheGameStandsStillWhileTheSocialNetworkHidesIt) {
    startServices();
    appManager().currentScene("SPLASH");
    runFrames(2);
    EXPECT_EQ(events("social", "activate_app").size(), 1u);
    // The clock is read with no frame in between, so the handler has to stop time at once.
    platform::social().gameShown.raise(false);
    EXPECT_EQ(clocks().timeScale, 0);
    platform::social().gameShown.raise(true);
    EXPECT_EQ(clocks().timeScale, 1);
}

TEST_F(SignInTest, TheTestHelpersWriteTheFixedAppleIds) {
    connectPort<platform::AppleSignIn, FakeApple>();
    startServices();
    reachBestScore(500);
    // Needs no sign-in dialog and saves the login within the call.
    appManager().testAppleLogin();
    EXPECT_EQ(DatabaseManager::GetUserProfile()->loginType, LoginTypes::Apple);
    EXPECT_EQ(DatabaseManager::GetUserProfile()->emailId, "123456");

    appManager().test_checkIfUserAlreadyAppleUser(Constants::Success, cloudProfile(501));
    EXPECT_EQ(profile().userId, "cloud-id");
    EXPECT_EQ(profile().currency, 9999);
    // The second helper writes a different fixed id from the first, so this value also shows which
    // of them wrote last.
    EXPECT_EQ(DatabaseManager::GetUserProfile()->emailId, "12345");
    EXPECT_EQ(DatabaseManager::GetUserProfile()->loginType, LoginTypes::Apple);
}

}  // namespace
}  // namespace pellora
