/*
 * Checks the remote configuration fetch and the document and leaderboard queries of
 * BackendManager. The configuration tests register callers before or after startServices and look
 * at which answers each one hears. The query tests turn callbacks into returned responses with
 * responseTo, after filling the score collection through addPlayer. Whether startServices has run
 * decides the outcome: without it callers stay unanswered and document operations fail.
 */
#include <gmock/gmock.h>

#include "services/backend/BackendManager.h"
#include "services/backend/BackendResponse.h"
#include "support/ServicesTest.h"

namespace pellora {
namespace {

using testing::ElementsAre;
using State = BackendManager::RemoteConfigStates;
using Data = BackendManager::RemoteConfigData;

constexpr const char* profiles = BackendManager::Tags::ProfileCollectionTag;

// Keeps every message but just the latest data, so the length of messages tells how many answers
// this caller has had.
struct ConfigCaller : Owner {
    std::vector<std::string> messages;
    Data data;

    void ask() { BackendManager::Instance().GetRemoteConfig(this, &ConfigCaller::hear); }
    void hear(State /*state*/, const Data& values, const std::string& message) {
        messages.push_back(message);
        data = values;
    }
};

class BackendTest : public ServicesTest {
protected:
    template <class Request, class... Arguments>
    static BackendResponse responseTo(Request request, Arguments... arguments) {
        return answerTo<BackendResponse>(BackendManager::Instance(), request, arguments...);
    }

    // Ids stay in the order of the page, so a comparison with ElementsAre checks sorting as well
    // as filtering.
    static std::vector<std::string> idsOf(const BackendManager::ScorePage& page) {
        std::vector<std::string> ids;
        for (const auto& row : responseTo(&BackendManager::GetLeaderboardSnapshots, page).snapshots) {
            ids.push_back(row.id);
        }
        return ids;
    }

    // Saves through BackendManager itself, so before startServices nothing is stored, which
    // DocumentOperationsFailWithoutADatabase relies on.
    static void addPlayer(const char* id, int best, const char* country, int hideMe = Status::NO) {
        BackendManager::Instance().SaveData(profiles, id,
                                            {{"userId", id},
                                             {"maxScore", best},
                                             {"country", country},
                                             {"hideMe", hideMe},
                                             {"appVersion", 100}});
    }
};

TEST_F(BackendTest, EarlyCallersShareOneFetchThatServesTheWholeRun) {
    writeDataFile("remote-config.json", R"({"Debug_String": "first"})");
    ConfigCaller twice;
    ConfigCaller once;
    twice.ask();
    once.ask();
    // A second request from a caller that is still waiting doesn't add a second answer: twice ends
    // up with one message for two calls.
    twice.ask();
    runSeconds(1);
    EXPECT_TRUE(once.messages.empty());

    startServices();
    writeDataFile("remote-config.json", R"({"Debug_String": "second"})");
    // The file now says "second", yet this caller gets "first" at once: the answer comes from the
    // data already fetched, not from another read.
    once.ask();
    EXPECT_THAT(twice.messages, ElementsAre("Successfully Recived Data"));
    EXPECT_THAT(once.messages, ElementsAre("Successfully Recived Data", "Data Already Recived"));
    EXPECT_EQ(once.data["Debug_String"], "first");
    // The file has no such key, so a value can be present in the data without having been served.
    EXPECT_EQ(once.data["tscred"], "{}");
}

TEST_F(BackendTest, ACallerMayAskAgainFromAFailedAnswer) {
    platform::settings().online = false;
    startServices();
    ConfigCaller retry;
    // The retry is made while the failure is still being delivered. It must begin a new fetch; if
    // it were counted as part of the failed one, retry would never hear a success.
    BackendManager::Instance().GetRemoteConfig(appOwner(), [&](State state, const Data& data, const auto&) {
        EXPECT_EQ(state, State::Failed);
        EXPECT_TRUE(data.empty());
        platform::settings().online = true;
        retry.ask();
    });
    runSeconds(1);
    EXPECT_THAT(retry.messages, ElementsAre("Successfully Recived Data"));
}

TEST_F(BackendTest, DocumentOperationsFailWithoutADatabase) {
    const platform::Query query = BackendManager::CreateQuery(profiles);
    for (const BackendResponse& response :
         {responseTo(&BackendManager::GetSnapshots, query), responseTo(&BackendManager::GetPosition, query),
          responseTo(&BackendManager::DeleteData, profiles, "ann")}) {
        EXPECT_FALSE(response.isSuccess);
        EXPECT_EQ(response.Type, ResponseTypes::unComplete);
    }
    addPlayer("ann", 1, "Peru");
    EXPECT_TRUE(cloudDocument(profiles, "ann").is_null());
}

TEST_F(BackendTest, ScorePagesAndPositionsCountVisiblePlayersOnly) {
    startServices();
    addPlayer("ann", 900, "Peru");
    addPlayer("bob", 800, "Peru", Status::YES);
    addPlayer("cid", 700, "Chad");
    addPlayer("dot", 600, "Peru");

    EXPECT_THAT(idsOf({profiles, 100, 2}), ElementsAre("ann", "cid"));
    // Ascending order, limited to Peru: dot (600) comes before ann (900). Bob is from Peru too but
    // hidden, so he is left out although nine rows would fit.
    EXPECT_THAT(idsOf({profiles, 100, 9, true, "Peru"}), ElementsAre("dot", "ann"));
    // The page starts with the named player's own row, so cid is included and not skipped.
    EXPECT_THAT(idsOf({profiles, 100, 2, false, {}, "cid"}), ElementsAre("cid", "dot"));
    // An unknown starting player gives an empty page, not a page from the top.
    EXPECT_THAT(idsOf({profiles, 100, 2, false, {}, "nobody"}), ElementsAre());
    // A query that matches nobody is completed without data, which callers can tell apart from the
    // unComplete of a failed one.
    EXPECT_EQ(
        responseTo(&BackendManager::GetLeaderboardSnapshots, BackendManager::ScorePage{profiles, 99'999, 2})
            .Type,
        ResponseTypes::CompleteWithNoData);

    // With a score of 600, ann (900) and cid (700) are ahead, which makes 2. Dot has an equal
    // score and bob is hidden, so neither counts. Deleting ann leaves 1.
    profile().maxScore = 600;
    EXPECT_EQ(responseTo(&BackendManager::GetPlayerPosition, profiles).count, 2);
    EXPECT_TRUE(responseTo(&BackendManager::DeleteData, profiles, "ann").isSuccess);
    EXPECT_EQ(responseTo(&BackendManager::GetPlayerPosition, profiles).count, 1);
}

}  // namespace
}  // namespace pellora
