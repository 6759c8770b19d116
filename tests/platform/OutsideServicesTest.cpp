/*
 * Drives the analytics, attribution, crash, push, social, sign-in and review services through
 * their public calls and checks what they leave behind: lines in the event log, answers to
 * callbacks and files in the data folder. Answers that are due later arrive while runFrames or
 * runSeconds turns the engine, so a test can check for silence first and for the answer after a
 * frame. What has to outlast a run is read, the app is restarted, and it is read again.
 */
#include <gmock/gmock.h>

#include "platform/accounts/AppleSignIn.h"
#include "platform/accounts/Social.h"
#include "platform/push/Push.h"
#include "platform/reporting/Analytics.h"
#include "platform/reporting/Attribution.h"
#include "platform/reporting/CrashReporter.h"
#include "platform/store/Review.h"
#include "support/Answers.h"
#include "support/PlatformTest.h"

namespace pellora::platform {
namespace {

using nlohmann::json;
using testing::ElementsAre;
using OutsideServices = PlatformTest;

TEST_F(OutsideServices, ReportsBecomeLinesOfTheEventLog) {
    analytics().setUserId("ann");
    analytics().logEvent("New_Start");
    analytics().logEvent("ad_impression", {{"count", 3}, {"value", 0.25}, {"currency", "USD"}});
    attribution().sendEvent("Start", {{"cih", "150"}});
    attribution().logAdRevenue({.currency = "USD", .amount = 0.5, .params = {{"ad_type", "INTER"}}});
    crashReporter().logException(std::runtime_error("oops"));

    // The whole list has to match, so an extra analytics event would fail here; the user id is
    // expected under "identity" instead.
    EXPECT_THAT(events("analytics"),
                ElementsAre(R"({"service": "analytics", "name": "New_Start", "params": {}})"_json,
                            R"({"service": "analytics", "name": "ad_impression",
                        "params": {"count": 3, "value": 0.25, "currency": "USD"}})"_json));
    EXPECT_EQ(events("attribution", "Start").at(0)["params"], (json{{"cih", "150"}}));
    EXPECT_EQ(events("attribution", "ad_revenue").at(0)["params"]["revenue"], 0.5);
    EXPECT_EQ(events("crash", "exception").at(0)["params"]["message"], "oops");
    EXPECT_EQ(events("identity", "analytics").at(0)["params"]["userId"], "ann");
}

TEST_F(OutsideServices, AttributionAnswersLaterAndKeepsItsIdAndItsKeySecret) {
    std::vector<std::string> answers;
    attribution().conversionDataReceived.add(
        appOwner(), [&](const Attribution::Data& data) { answers.push_back(data.at("af_status")); });
    attribution().conversionDataFailed.add(appOwner(),
                                           [&](const std::string&) { answers.emplace_back("failed"); });

    attribution().start({.developerKey = "hunter2"});
    // No answer may come from within start() itself; it is due on the next frame.
    EXPECT_TRUE(answers.empty());
    runFrames(1);
    // Going offline waits until the first answer is in, so the two starts give one success and one
    // failure, in that order.
    settings().online = false;
    attribution().start({});
    runFrames(1);
    EXPECT_THAT(answers, ElementsAre("Organic", "failed"));
    EXPECT_THAT(json(events()).dump(), testing::Not(testing::HasSubstr("hunter2")));

    const std::string id = attribution().installId();
    restart();
    EXPECT_EQ(attribution().installId(), id);
    // Two empty ids would also compare equal above, so emptiness is ruled out separately.
    EXPECT_FALSE(id.empty());
}

TEST_F(OutsideServices, PushKeepsItsTokenAndDeliversEachMessageOnce) {
    // Both lists outlive the restart and collect over the two runs: one token from each run, but
    // each message once in total.
    std::vector<std::string> tokens;
    std::vector<std::string> senders;
    const auto startPush = [&] {
        push().tokenReceived.add(appOwner(), [&](const std::string& token) { tokens.push_back(token); });
        push().messageReceived.add(appOwner(),
                                   [&](const PushMessage& message) { senders.push_back(message.from); });
        push().start();
    };
    // Messages are files in the inbox. The numeric title is of the wrong type, yet the message
    // still has to be delivered; the broken file next to it is renamed and must not hold up the
    // rest.
    writeDataFile("inbox/1.json", R"({"from": "early", "title": 5})");
    writeDataFile("inbox/2.json", "{broken");
    EXPECT_TRUE(answerTo<Outcome>(push(), &Push::requestPermission).ok());
    startPush();
    EXPECT_TRUE(tokens.empty());
    runSeconds(1);
    writeDataFile("inbox/3.json", R"({"from": "late"})");
    runSeconds(5);

    restart();
    startPush();
    runSeconds(5);
    EXPECT_THAT(senders, ElementsAre("early", "late"));
    EXPECT_THAT(files().list("inbox"), ElementsAre("inbox/2.json.damaged"));
    ASSERT_EQ(tokens.size(), 2);
    EXPECT_EQ(tokens[0], tokens[1]);
}

TEST_F(OutsideServices, WithoutAnAccountEveryRequestIsRefusedAndNoneLeftUnanswered) {
    bool readyInCallback = false;
    // Asked inside the callback, because a caller may use the service right there: the state has
    // to change before the callback runs.
    social().initialize(appOwner(), [&] { readyInCallback = social().isInitialized(); });
    EXPECT_FALSE(social().isInitialized());
    runFrames(1);
    EXPECT_TRUE(readyInCallback);

    EXPECT_FALSE(answerTo<Outcome>(social(), &Social::logIn, std::vector<std::string>()).ok());
    EXPECT_FALSE(answerTo<Answer<Social::Reply>>(social(), &Social::get, "me").ok());
    EXPECT_FALSE(answerTo<Answer<CredentialState>>(appleSignIn(), &AppleSignIn::credentialState, "id").ok());
    EXPECT_FALSE(answerTo<Answer<ReviewInfo>>(review(), &Review::requestInfo).ok());
    EXPECT_FALSE(answerTo<Answer<AppleCredential>>(appleSignIn(), &AppleSignIn::signIn,
                                                   AppleSignIn::Scopes{true, true})
                     .ok());
    EXPECT_FALSE(answerTo<Outcome>(review(), &Review::launch, ReviewInfo{"token"}).ok());
    EXPECT_FALSE(appleSignIn().isSupported());

    social().logOut();
    EXPECT_EQ(social().networkName(), "Social");
    EXPECT_EQ(social().userId(), "");
}

}  // namespace
}  // namespace pellora::platform
