#include <fstream>
#include <map>
#include <thread>

#include <gmock/gmock.h>

#include "platform/cloud/server/ServerCloud.h"
#include "support/Answers.h"
#include "support/GameServer.h"
#include "support/LeaderboardQueries.h"
#include "support/PlatformTest.h"
#include "support/WebServer.h"

namespace pellora::platform {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::Not;

constexpr const char* gifts = "UserDataRestore";

Outcome commit(const WriteBatch& batch, Cloud& to) {
    return answerTo<Outcome>(to, &Cloud::commit, batch);
}

Answer<std::vector<Document>> find(const Query& query, Cloud& from) {
    return answerTo<Answer<std::vector<Document>>>(from, &Cloud::find, query);
}

Answer<std::optional<Document>> readGift(const std::string& id, Cloud& from) {
    return answerTo<Answer<std::optional<Document>>>(from, &Cloud::get, gifts, id);
}

/// The game server, which every game here reaches with a data folder of its own.
class ServerCloudTest : public PlatformTest {
protected:
    /// A game with its own keys, as one data folder has.
    std::unique_ptr<ServerCloud> client(const std::string& keys = "keys.json",
                                        std::chrono::milliseconds timeLimit = 30s) const {
        return std::make_unique<ServerCloud>(server.url(), dataDir() / keys, timeLimit);
    }

    static Fields profile(const std::string& userId, int best, const std::string& country = "Peru") {
        Fields fields = sampleProfile(7);
        fields.update({{"userId", userId},
                       {"maxScore", best},
                       {"country", country},
                       {"installDt", "2025-03-09 10:00:00"},
                       {"updatedAt", serverTimestamp()},
                       {"TTL", timestamp(DateTime::of(2026, 12, 31))}});
        return fields;
    }

    void leaveGift(const std::string& id, const Fields& gift) {
        server.database().ownerValue(
            "INSERT INTO pellora.documents VALUES ('UserDataRestore', $1, $2) "
            "ON CONFLICT (collection, id) DO UPDATE SET body = excluded.body",
            {id, gift.dump()});
    }

    GameServer server;
};

Query global() {
    return topHundred(globalBoard());
}

TEST_F(ServerCloudTest, BoardsNameOnlyTheAskersOwnRow) {
    const auto ann = client("ann.json");
    const auto bob = client("bob.json");
    ASSERT_TRUE(commit(WriteBatch().set(profileCollection, "ann", profile("ann", 300)), *ann).ok());
    ASSERT_TRUE(commit(WriteBatch().set(profileCollection, "bob", profile("bob", 200)), *bob).ok());

    const Query league = topHundred(Query(profileCollection)
                                        .where("hideMe", Is::Equal, -100)
                                        .where("installDt", Is::AtLeast, "2025-03-08 00:00:00")
                                        .where("installDt", Is::AtMost, "2025-03-09 23:59:59"));
    const Query country = Query(global()).where("country", Is::Equal, "Peru");
    std::map<std::string, std::string> handles;
    for (const Query& board : {global(), country, league}) {
        for (const auto& [asker, cloud] : {std::pair{"ann", ann.get()}, std::pair{"bob", bob.get()}}) {
            const auto rows = find(Query(board).askedBy(asker), *cloud);
            ASSERT_EQ(rows.value.size(), 2) << asker;
            for (const Document& row : rows.value) {
                const std::string player = row.fields["maxScore"] == 300 ? "ann" : "bob";
                EXPECT_THAT(row.id, testing::MatchesRegex("[0-9a-f]{32}"));
                EXPECT_EQ(handles.try_emplace(player, row.id).first->second, row.id) << "A handle is stable";
                if (player == asker) {
                    EXPECT_EQ(row.fields["userId"], asker);
                } else {
                    EXPECT_FALSE(row.fields.contains("userId")) << row.fields;
                    EXPECT_THAT(row.fields.dump(), Not(HasSubstr('"' + player + '"')));
                }
            }
        }
    }
    EXPECT_NE(handles["ann"], handles["bob"]);
    for (const Document& row : find(global(), *ann).value) EXPECT_FALSE(row.fields.contains("userId"));
    EXPECT_EQ(find(Query(country).where("country", Is::Equal, "Chad"), *ann).value.size(), 0);

    const auto above = [&](const Query& board, int score) {
        return answerTo<Answer<std::int64_t>>(*bob, &Cloud::count, playersAbove(board, score)).value;
    };
    EXPECT_EQ(above(globalBoard(), 250), 1);
    EXPECT_EQ(above(Query(profileCollection)
                        .where("hideMe", Is::Equal, -100)
                        .where("installDt", Is::AtLeast, "2025-03-08 00:00:00")
                        .where("installDt", Is::AtMost, "2025-03-09 23:59:59"),
                    0),
              2);
    EXPECT_EQ(above(globalBoard().where("country", Is::Equal, "Peru"), 299), 1);

    const auto own = find(Query(profileCollection).where("userId", Is::Equal, "ann"), *ann);
    ASSERT_EQ(own.value.size(), 1);
    EXPECT_EQ(own.value[0].id, "ann");
    EXPECT_EQ(own.value[0].fields["maxScore"], 300);

    Fields hidden = profile("ann", 300);
    hidden["hideMe"] = 100;
    ASSERT_TRUE(commit(WriteBatch().set(profileCollection, "ann", hidden), *ann).ok());
    EXPECT_EQ(find(global(), *bob).value.size(), 1);
    ASSERT_TRUE(answerTo<Outcome>(*bob, &Cloud::remove, profileCollection, "bob").ok());
    EXPECT_EQ(find(global(), *ann).value.size(), 0);
    EXPECT_EQ(server.database().document(profileCollection, "bob"), nullptr);
}

TEST_F(ServerCloudTest, AGiftIsTakenOnceWhateverTheCopiesOfADataFolderDo) {
    const auto ann = client("ann.json");
    EXPECT_EQ(readGift("ann", *ann).value, std::nullopt);
    const Fields gift{{"coins", 500}};
    leaveGift("ann", gift);
    const auto read = readGift("ann", *ann);
    ASSERT_TRUE(read.value);
    EXPECT_EQ(read.value->fields, gift);

    // Two copies of one data folder take it in the same second.
    std::filesystem::copy_file(dataDir() / "ann.json", dataDir() / "copy.json");
    const auto copy = client("copy.json");
    const Fields taken{
        {"coins", -100}, {"maxExp", -100}, {"isAdFree", -100}, {"gameRestore", -100}, {"score", -100}};
    const Scope waiting;
    std::vector<Outcome> outcomes;
    for (Cloud* game : {static_cast<Cloud*>(ann.get()), static_cast<Cloud*>(copy.get())}) {
        game->commit(WriteBatch().replace(gifts, "ann", gift, taken), waiting,
                     [&](const Outcome& outcome) { outcomes.push_back(outcome); });
    }
    ASSERT_TRUE(runUntil([&] { return outcomes.size() == 2; }));
    EXPECT_EQ(std::ranges::count_if(outcomes, &Outcome::ok), 1);
    EXPECT_EQ(server.database().document(gifts, "ann"), taken);

    // A gift replaced after it was read is not the one that the game offered.
    leaveGift("ann", {{"coins", 700}});
    EXPECT_FALSE(commit(WriteBatch().replace(gifts, "ann", gift, taken), *ann).ok());
    EXPECT_FALSE(commit(WriteBatch().set(gifts, "ann", taken), *ann).ok()) << "Only a take is served";
    const auto eve = client("eve.json");
    EXPECT_FALSE(readGift("ann", *eve).ok());
    EXPECT_FALSE(commit(WriteBatch().replace(gifts, "ann", {{"coins", 700}}, taken), *eve).ok());
    EXPECT_EQ(server.database().document(gifts, "ann"), (Fields{{"coins", 700}}));
}

TEST_F(ServerCloudTest, RefusesWhatTheServerDoesNotServe) {
    const auto bob = client("bob.json");
    ASSERT_TRUE(commit(WriteBatch().set(profileCollection, "bob", profile("bob", 200)), *bob).ok());
    ASSERT_TRUE(commit(WriteBatch().set("UserFeedback", "bob", {{"stars", 5}}), *bob).ok());
    ASSERT_TRUE(commit(WriteBatch().set("UserIAP", "p1", {{"userId", "bob"}, {"qty", 600}}), *bob).ok());
    const Fields before = server.database().document(profileCollection, "bob");

    const auto eve = client("eve.json");
    const std::vector<WriteBatch> refused{
        WriteBatch().set(profileCollection, "bob", profile("bob", 2147483647)),
        WriteBatch().remove(profileCollection, "bob"),
        WriteBatch().update(profileCollection, "eve", {{"maxScore", 1}}),
        WriteBatch().set("UserIAP", "p2", {{"userId", "bob"}}),
        WriteBatch().set("UserIAP", "p3", {{"qty", 1}}),
        WriteBatch().set("UserFeedback", "bob", {{"stars", 1}}),
        WriteBatch().remove("UserIAP", "p1"),
        WriteBatch().set("Anything", "x", {{"n", 1}}),
        WriteBatch().set(profileCollection, "eve", profile("eve", 1)).set("UserFeedback", "eve", {{"n", 1}}),
    };
    for (const WriteBatch& batch : refused) EXPECT_FALSE(commit(batch, *eve).ok());
    for (const Query& query : {Query("UserIAP"), Query(profileCollection).where("userId", Is::Equal, "bob"),
                               Query(profileCollection).orderBy("maxScore", Direction::Descending),
                               Query(global()).startAt({"x", {{"maxScore", 5}}}),
                               Query(global()).where("firstName", Is::Equal, "x")}) {
        EXPECT_FALSE(find(query, *eve).ok());
    }
    EXPECT_FALSE(answerTo<Answer<std::int64_t>>(*eve, &Cloud::count, global()).ok());
    EXPECT_EQ(server.database().document(profileCollection, "bob"), before);
    EXPECT_EQ(server.database().document(profileCollection, "eve"), nullptr) << "Half a batch is not made";
}

TEST_F(ServerCloudTest, RequestsBehindADeadServerFailTogetherAndTheQuitWaitsForNone) {
    const auto player = client("keys.json", 1s);
    ASSERT_TRUE(commit(WriteBatch().set(profileCollection, "a", profile("a", 1)), *player).ok());
    server.stop();
    // A server that takes connections and says nothing.
    WebServer silent;
    silent.Post(".*", [](const httplib::Request&, httplib::Response&) { std::this_thread::sleep_for(3s); });
    ServerCloud stuck(silent.url(""), dataDir() / "keys.json", 500ms);
    const Scope waiting;
    std::vector<Outcome> outcomes;
    for (int i = 0; i < 10; ++i) {
        stuck.commit(WriteBatch().set(profileCollection, "a", profile("a", 100 + i)), waiting,
                     [&](const Outcome& outcome) { outcomes.push_back(outcome); });
    }
    ASSERT_TRUE(runUntil([&] { return outcomes.size() == 10; }));
    for (const Outcome& outcome : outcomes) EXPECT_THAT(outcome.error.value_or(""), HasSubstr("in time"));
    EXPECT_THAT(answerTo<Outcome>(*player, &Cloud::remove, profileCollection, "a").error.value_or(""),
                HasSubstr("cannot be reached"));
    player->set(profileCollection, "a", profile("a", 2));
}

TEST_F(ServerCloudTest, KeepsThePlayersSecretForItsOwnerAlone) {
    ASSERT_TRUE(commit(WriteBatch().set(profileCollection, "ann", profile("ann", 5)), *client()).ok());
    struct stat status {};
    ASSERT_EQ(stat((dataDir() / "keys.json").c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600);
    const std::string secret = nlohmann::json::parse(files().read("keys.json").value())["ann"];
    EXPECT_EQ(secret.size(), 64);
    EXPECT_FALSE(
        commit(WriteBatch().set(profileCollection, "ann", profile("ann", 7)), *client("other.json")).ok());
    EXPECT_THAT(server.log(), Not(HasSubstr(secret)));
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dataDir())) {
        if (entry.is_regular_file() && entry.path().extension() != ".json") {
            EXPECT_THAT(files().read(entry.path().filename().string()).value_or(""), Not(HasSubstr(secret)))
                << entry.path();
        }
    }
}

TEST_F(ServerCloudTest, AKeysFileThatCannotBeReadIsNeverReplacedByNewSecrets) {
    const std::unique_ptr<ServerCloud> game = client();
    ASSERT_TRUE(commit(WriteBatch().set(profileCollection, "ann", profile("ann", 5)), *game).ok());
    const std::string kept = files().read("keys.json").value();

    // A game that starts on a damaged file refuses every write for as long as the file stays unreadable.
    std::ofstream(dataDir() / "keys.json") << "{\"ann\": ";
    const std::unique_ptr<ServerCloud> restarted = client();
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_FALSE(commit(WriteBatch().set(profileCollection, "ann", profile("ann", 6)), *restarted).ok());
        EXPECT_EQ(files().read("keys.json").value(), "{\"ann\": ");
    }
    std::ofstream(dataDir() / "keys.json") << kept;
    EXPECT_TRUE(commit(WriteBatch().set(profileCollection, "ann", profile("ann", 7)), *restarted).ok())
        << "Once mended, the file proves the player again";
}

using ServerAddress = PlatformTest;

TEST_F(ServerAddress, OnlyHttpsOrThisMachineServes) {
    const std::pair<const char*, bool> cases[] = {
        {"https://play.example.com", true},
        {"https://play.example.com:8443/game/", true},
        {"HTTPS://play.example.com", true},
        {"http://127.0.0.1:8080", true},
        {"http://127.9.9.9", true},
        {"http://localhost:80", true},
        {"http://[::1]:8080", true},
        {"http://play.example.com", false},
        {"http://10.0.0.1", false},
        {"http://127.0.0.1.example.com", false},
        {"http://[::ffff:8.8.8.8]", false},
        {"https://me:hunter2@play.example.com", false},
        {"https://play.example.com/?key=1", false},
        {"postgresql://me:hunter2@127.0.0.1/db", false},
        {"postgres://127.0.0.1/db", false},
        {"ftp://127.0.0.1", false},
        {"127.0.0.1:8080", false},
        {"", false},
    };
    for (const auto& [url, serves] : cases) EXPECT_EQ(isGameServerUrl(url), serves) << url;

    ServerCloud refused("http://play.example.com", dataDir() / "keys.json");
    EXPECT_FALSE(answerTo<Outcome>(refused, &Cloud::start).ok());
    EXPECT_FALSE(readGift("a", refused).ok());
}

TEST_F(ServerAddress, TrustsOnlyCertificatesThatCheckOutAndFollowsNoRedirect) {
    SecureWebServer secure;
    secure.Post("/v1/gift/read", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(R"({"gift": null})", "application/json");
    });
    ServerCloud untrusted(secure.url(""), dataDir() / "keys.json");
    EXPECT_FALSE(readGift("a", untrusted).ok());
    ServerCloud trusted(secure.url(""), dataDir() / "keys.json", 8s, secure.certificatePem());
    EXPECT_TRUE(readGift("a", trusted).ok());

    WebServer moved;
    bool followed = false;
    moved.Post("/v1/gift/read", [&](const httplib::Request&, httplib::Response& response) {
        response.set_redirect(moved.url("/elsewhere"), 307);
    });
    moved.Post("/elsewhere", [&](const httplib::Request&, httplib::Response& response) {
        followed = true;
        response.set_content(R"({"gift": null})", "application/json");
    });
    ServerCloud redirected(moved.url(""), dataDir() / "keys.json");
    EXPECT_FALSE(readGift("a", redirected).ok());
    EXPECT_FALSE(followed);
}

TEST_F(ServerAddress, NoFailureQuotesTheSecretOrTheAnswer) {
    WebServer failing;
    std::string secret;
    failing.Post(".*", [&](const httplib::Request& request, httplib::Response& response) {
        secret = nlohmann::json::parse(request.body)["secret"];
        response.status = request.path.ends_with("read") ? 500 : 200;
        response.set_content("oops " + request.body, "application/json");
    });
    ServerCloud game(failing.url(""), dataDir() / "keys.json");
    for (const Outcome& outcome :
         {Outcome(readGift("a", game)), answerTo<Outcome>(game, &Cloud::remove, profileCollection, "a")}) {
        ASSERT_TRUE(outcome.error);
        EXPECT_THAT(*outcome.error, Not(HasSubstr(secret)));
        EXPECT_THAT(*outcome.error, Not(HasSubstr("oops")));
    }
    EXPECT_FALSE(secret.empty());
}

}  // namespace
}  // namespace pellora::platform
