/*
 * Follows events from AppManager to the fake analytics and attribution services and compares the
 * names and parameters that arrive there. Events logged before startServices may be held back, so
 * the tests log on both sides of that call. Other cases move the clock to provoke daily events, or
 * raise attribution data and read the stored profile back.
 */
#include <gmock/gmock.h>

#include "platform/reporting/Attribution.h"
#include "support/ServicesTest.h"

namespace pellora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class EventReportingTest : public ServicesTest {
protected:
    // A banner would add its earnings to the events.
    EventReportingTest() { platform::settings().adFill = false; }
};

TEST_F(EventReportingTest, EarlyEventsWaitForTheirServiceAndKeepTheirOrder) {
    AppManager& app = appManager();
    app.setupUserProfile();
    // Held back for both services until they start, while "direct" and "hacker" reach attribution
    // at once. That is why "both" comes third there but first in analytics, where all waited.
    app.logAnalyticsEvent("both", true, true, {{"extra", "1"}});
    app.logAnalyticsEvent("nowhere", false, false);
    app.logAnalyticsEvents("direct", true);
    app.sendHackerEvent("hacker", 3, 9);
    EXPECT_THAT(eventNames("analytics"), IsEmpty());
    EXPECT_THAT(eventNames("attribution"), ElementsAre("direct", "hacker"));

    startServices();
    app.logAnalyticsEvent("late", true, true);
    EXPECT_THAT(eventNames("analytics"), ElementsAre("both", "direct", "late"));
    EXPECT_THAT(eventNames("attribution"), ElementsAre("direct", "hacker", "both", "late"));

    // The event's own parameters are merged with the player's data, so both userId and extra are
    // present.
    const nlohmann::json player = events("attribution", "both").at(0)["params"];
    EXPECT_EQ(player["userId"], profile().userId.str());
    EXPECT_EQ(player["extra"], "1");
    const nlohmann::json base = events("attribution", "hacker").at(0)["params"];
    EXPECT_EQ(base["cih"], "50");
    // The number 9 from the call arrives as text, like the other values here.
    EXPECT_EQ(base["peakMoves"], "9");
}

TEST_F(EventReportingTest, BadEventsReachNobody) {
    std::vector<int> answers;
    appManager().statusCallBack = [&](int status) { answers.push_back(status); };
    // Before the services start there is no event to build: the result is empty and the status
    // callback hears one failure.
    EXPECT_THAT(appManager().createAttributionEvent(), IsEmpty());
    EXPECT_THAT(answers, ElementsAre(Constants::Failure));

    startServices();
    // The refusal is an exception to the caller, and the attribution service receives nothing of
    // the event.
    EXPECT_THROW(appManager().logAnalyticsEvent("X", true, false, {{"score", "1"}}), std::invalid_argument);
    EXPECT_THAT(eventNames("attribution"), IsEmpty());
}

TEST_F(EventReportingTest, OpeningsAreReportedOnceADayAndOnlyOnTheirDay) {
    startServices();
    EXPECT_THAT(eventNames("attribution"), IsEmpty()) << "The first session starts before the ads";

    // The sessions fall 0, 1, 13, 14 and 86 hours after the start. The first reports AppOpen, the
    // third is on the next day and adds AppOpen with AppOpenDay1, and the last adds a plain
    // AppOpen. The second and fourth repeat a day and add nothing.
    for (const int hours : {0, 1, 12, 1, 72}) {
        skipHours(hours);
        appManager().userSessionStarts();
    }
    EXPECT_THAT(eventNames("attribution"), ElementsAre("AppOpen", "AppOpen", "AppOpenDay1", "AppOpen"));
}

TEST_F(EventReportingTest, AttributionDataGoesIntoTheStoredProfile) {
    startServices();
    const auto sourceAfter = [](const platform::Attribution::Data& data) {
        platform::attribution().appOpenAttributionReceived.raise(data);
        // Reads the profile back from the database, so a change made just in memory would not
        // pass.
        const auto stored = DatabaseManager::GetUserProfile();
        return stored->network.str() + "/" + stored->campaign.str();
    };
    EXPECT_EQ(sourceAfter({{"af_status", "Paid"}, {"media_source", "net"}, {"campaign", "spring"}}),
              "net/spring");
    // Paid data without a media source replaces the campaign and keeps the network known before.
    EXPECT_EQ(sourceAfter({{"af_status", "Paid"}, {"campaign", "fall"}}), "net/fall");
    // Without af_status the data is ignored as a whole, so "other" never shows up.
    EXPECT_EQ(sourceAfter({{"media_source", "other"}}), "net/fall");
    // Organic data sets the network to "Organic" and clears the campaign, even though it names
    // one.
    EXPECT_EQ(sourceAfter({{"af_status", "Organic"}, {"campaign", "x"}}), "Organic/");
}

TEST_F(EventReportingTest, FeedbackIsStoredAndReported) {
    startServices();
    appManager().logUserReview("More sand", 4);
    // The document is stored under the player's own id, and the same feedback also goes out as an
    // event.
    EXPECT_EQ(cloudDocument("UserFeedback", profile().userId)["stars"], 4);
    EXPECT_EQ(events("attribution", "UserFeedback").at(0)["params"]["Review"], "More sand");
}

}  // namespace
}  // namespace pellora
