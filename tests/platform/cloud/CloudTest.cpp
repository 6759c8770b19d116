#include <map>
#include <thread>

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "platform/cloud/Cloud.h"
#include "platform/cloud/sql/PlayerDocuments.h"
#include "platform/cloud/sql/PostgresDatabase.h"
#include "platform/cloud/sql/SqlCloud.h"
#include "platform/cloud/sql/SqliteDatabase.h"
#include "platform/cloud/sql/TableDocuments.h"
#include "platform/storage/Files.h"
#include "support/Answers.h"
#include "support/LeaderboardQueries.h"
#include "support/PlatformTest.h"
#include "support/PostgresServer.h"

namespace pellora::platform {
namespace {

using namespace std::chrono_literals;
using Ids = std::vector<std::string>;
using Clock = std::chrono::steady_clock;
using testing::HasSubstr;

Answer<std::optional<Document>> get(const std::string& id, Cloud& from = cloud()) {
    return answerTo<Answer<std::optional<Document>>>(from, &Cloud::get, "Players", id);
}

Fields fieldsOf(const std::string& id, Cloud& from = cloud()) {
    const auto answer = get(id, from);
    EXPECT_EQ(answer.error, std::nullopt);
    return answer.value ? answer.value->fields : Fields();
}

Answer<std::vector<Document>> find(const Query& query) {
    return answerTo<Answer<std::vector<Document>>>(cloud(), &Cloud::find, query);
}

Outcome commit(const WriteBatch& batch, Cloud& to = cloud()) {
    return answerTo<Outcome>(to, &Cloud::commit, batch);
}

Query players() {
    return Query("Players");
}

/// The documents in `cloud.db`, which the game reads and writes as it likes.
class CloudContract : public PlatformTest {
protected:
    CloudContract() { restartOnline(true); }

    void restartOnline(bool online) {
        settings_["online"] = online;
        writeSettings(settings_);
        restart();
    }

    /// A second way into the same database.
    std::unique_ptr<SqliteDatabase> database() const {
        return std::make_unique<SqliteDatabase>(dataDir() / "cloud.db");
    }

private:
    nlohmann::json settings_;
};

TEST_F(CloudContract, SetsReplacesAddsAndRemovesInRequestOrder) {
    EXPECT_TRUE(answerTo<Outcome>(cloud(), &Cloud::start).ok());
    EXPECT_EQ(fieldsOf("a"), nullptr);

    const Fields rich{{"name", "Zoë 🏜"}, {"big", 9007199254740993}, {"list", {1.5, nullptr, true}}};
    cloud().set("Players", "a", {{"old", 1}});
    cloud().set("Players", "a", rich);
    cloud().set("Others", "a", {{"other", 1}});
    cloud().set("Players", "b", {{"n", 1}});
    cloud().remove("Players", "b");
    const std::string first = cloud().add("Players", {{"n", 1}});
    const std::string second = cloud().add("Players", {{"n", 2}});

    EXPECT_EQ(fieldsOf("a").dump(), rich.dump());
    EXPECT_EQ(fieldsOf("b"), nullptr);
    EXPECT_EQ(fieldsOf(first)["n"], 1);
    EXPECT_EQ(fieldsOf(second)["n"], 2);
    EXPECT_TRUE(answerTo<Outcome>(cloud(), &Cloud::remove, "Players", "never there").ok());
}

TEST_F(CloudContract, KeepsWritesMadeJustBeforeQuittingAndRefusesThemOffline) {
    cloud().set("Players", "a", {{"n", 1}});
    restartOnline(false);
    EXPECT_TRUE(answerTo<Outcome>(cloud(), &Cloud::start).ok());
    EXPECT_FALSE(commit(WriteBatch().remove("Players", "a")).ok());
    EXPECT_FALSE(get("a").ok());

    restartOnline(true);
    EXPECT_EQ(fieldsOf("a")["n"], 1);
}

TEST_F(CloudContract, BatchIsAllOrNothing) {
    cloud().set("Players", "a", {{"name", "Ann"}, {"best", 1}});
    EXPECT_TRUE(
        commit(WriteBatch().update("Players", "a", {{"best", 2}}).set("Players", "b", {{"n", 1}})).ok());
    EXPECT_EQ(fieldsOf("a"), (Fields{{"name", "Ann"}, {"best", 2}}));

    EXPECT_FALSE(
        commit(WriteBatch().remove("Players", "b").update("Players", "missing", {{"best", 3}})).ok());
    EXPECT_FALSE(commit(WriteBatch().remove("Players", "b").set("Players", "c", "no object")).ok());
    EXPECT_EQ(fieldsOf("b")["n"], 1);
}

TEST_F(CloudContract, StampsWithTheDatabasesClock) {
    cloud().set("Players", "a",
                {{"at", serverTimestamp()}, {"until", timestamp(DateTime::of(2030, 1, 2, 3))}});
    const Fields fields = fieldsOf("a");
    EXPECT_EQ(fields["until"], "2030-01-02T03:00:00Z");

    const DateTime expected = clocks().utcNow();
    const auto stamp = DateTime::parse(fields["at"].get<std::string>().substr(0, 19));
    EXPECT_NEAR((stamp.value() - expected).totalSeconds(), 0, 60);
}

TEST_F(CloudContract, FiltersOrdersLimitsAndCounts) {
    const Document c{"c", {{"best", 100}, {"land", "chad"}}};
    ASSERT_TRUE(commit(WriteBatch()
                           .set("Players", "a", {{"best", 9}, {"land", "Peru"}})
                           .set("Players", "b", {{"best", 100}, {"land", "Chad"}})
                           .set("Players", c.id, c.fields)
                           .set("Players", "d", {{"best", 20.5}, {"land", "Peru"}})
                           .set("Players", "e", {{"best", "999"}, {"land", 5}})
                           .set("Players", "F", {{"best", true}, {"land", nullptr}})
                           .set("Others", "g", {{"best", 50}, {"land", "Peru"}}))
                    .ok());

    const std::vector<std::pair<Query, Ids>> cases{
        {players(), {"F", "a", "b", "c", "d", "e"}},
        {players().where("best", Is::Equal, 100), {"b", "c"}},
        {players().where("best", Is::Equal, "100"), {}},
        {players().where("best", Is::Greater, 20.5), {"b", "c"}},
        {players().where("best", Is::AtLeast, 20.5), {"b", "c", "d"}},
        {players().where("best", Is::Less, 100), {"a", "d"}},
        {players().where("land", Is::AtMost, "Peru"), {"a", "b", "d"}},
        {players().where("land", Is::Equal, "Peru").where("best", Is::Greater, 9), {"d"}},
        {players().where("absent", Is::AtLeast, 0), {}},
        {players().orderBy("best", Direction::Ascending), {"a", "d", "b", "c"}},
        {players().orderBy("best", Direction::Descending).limit(3), {"c", "b", "d"}},
        {players().orderBy("best", Direction::Ascending).startAt(c), {"c"}},
        {players().orderBy("best", Direction::Descending).startAt({"b", c.fields}), {"b", "d", "a"}},
        {players().startAt(c).limit(2), {"c", "d"}},
        {players().limit(0), {}},
    };
    for (const auto& [query, expected] : cases) {
        SCOPED_TRACE(findStatement(query, database()->dialect()).text);
        const auto answer = find(query);
        EXPECT_EQ(answer.error, std::nullopt);
        Ids found;
        for (const Document& document : answer.value) found.push_back(document.id);
        EXPECT_EQ(found, expected);
        EXPECT_EQ(answerTo<Answer<std::int64_t>>(cloud(), &Cloud::count, query).value, std::ssize(expected));
    }
}

TEST_F(CloudContract, HostileTextsStayData) {
    const std::string hostile = "x'); DROP TABLE documents; --$1 {0} \\\"";
    cloud().set("Players", hostile, {{"name", hostile}});
    cloud().set("Players", "a", {{"name", "broken \xff"}});
    cloud().remove("Players", std::string("a\0b", 3));

    EXPECT_EQ(find(players().where("name", Is::Equal, hostile)).value.size(), 1);
    EXPECT_THAT(find(players().where("name') OR 1=1 --", Is::Equal, 1)).error.value(),
                HasSubstr("field name"));
    EXPECT_THAT(find(players().orderBy(hostile, Direction::Ascending)).error.value(),
                HasSubstr("field name"));
    EXPECT_EQ(fieldsOf("a")["name"], "broken \uFFFD");
}

TEST_F(CloudContract, LeaderboardsAreReadFromIndexes) {
    WriteBatch profiles;
    for (int i = 0; i < 3000; ++i) profiles.set(profileCollection, std::to_string(i), sampleProfile(i));
    ASSERT_TRUE(commit(profiles).ok());

    const Deadline::Cutoff never{Clock::time_point::max()};
    const auto direct = database();
    direct->beginRequest(Deadline(60s, never));

    const auto planOf = [&](SqlStatement statement) {
        statement.text.insert(0, "EXPLAIN QUERY PLAN ");
        return testing::PrintToString(direct->run(statement));
    };
    for (const auto& [board, index] : {std::pair{globalBoard(), "documents_global_board"},
                                       std::pair{countryBoard(), "documents_country_board"},
                                       std::pair{leagueBoard(), "documents_league_board"}}) {
        EXPECT_THAT(planOf(findStatement(topHundred(board), direct->dialect())), HasSubstr(index));
        EXPECT_THAT(planOf(countStatement(playersAbove(board, 990'000), direct->dialect())),
                    HasSubstr("_board"));
    }
}

using EmbeddedCloud = PlatformTest;

TEST_F(EmbeddedCloud, KeepsADamagedFileAsideAndStartsAfresh) {
    const std::string rubbish(5000, 'x');
    writeDataFile("cloud.db", rubbish);
    EXPECT_TRUE(commit(WriteBatch().set("Players", "a", {{"n", 1}})).ok());
    EXPECT_EQ(files().read("cloud.db.damaged"), rubbish);
}

/// A server set up by its owner, which the game reaches with the login that the set-up makes.
class SharedCloud : public PlatformTest {
protected:
    /// A game with its own keys, as one data folder has.
    std::unique_ptr<SqlCloud> client(const std::string& keys = "keys.json",
                                     std::chrono::milliseconds timeLimit = 60s) const {
        return std::make_unique<SqlCloud>(std::make_unique<PostgresDatabase>(server.url()),
                                          std::make_unique<PlayerDocuments>(dataDir() / keys), timeLimit);
    }

    /// Two weeks from today, as the game keeps a profile: at most a year ahead of the server's clock.
    static std::string lifeEnd() {
        const std::time_t today = std::time(nullptr) / 86'400 * 86'400;
        return timestamp(DateTime::unixEpoch().addSeconds(static_cast<double>(today)).addDays(14));
    }

    static Fields profile(const std::string& userId, int best, const std::string& country = "Peru") {
        Fields fields = sampleProfile(7);
        fields.update({{"userId", userId},
                       {"maxScore", best},
                       {"country", country},
                       {"installDt", "2025-03-09 10:00:00"},
                       {"updatedAt", serverTimestamp()},
                       {"TTL", lifeEnd()}});
        return fields;
    }

    static Ids idsOn(const Query& board, Cloud& cloud) {
        const auto answer = answerTo<Answer<std::vector<Document>>>(cloud, &Cloud::find, board);
        EXPECT_EQ(answer.error, std::nullopt);
        Ids ids;
        for (const Document& document : answer.value) ids.push_back(document.id);
        return ids;
    }

    PostgresServer server;
};

Query leagueOfMarch() {
    return Query(profileCollection)
        .where("hideMe", Is::Equal, -100)
        .where("installDt", Is::AtLeast, "2025-03-08 00:00:00")
        .where("installDt", Is::AtMost, "2025-03-09 23:59:59");
}

TEST_F(SharedCloud, HonestPlayersSeeEachOtherOnEveryBoardAndHideAndLeave) {
    const auto ann = client("ann.json");
    const auto bob = client("bob.json");
    ASSERT_TRUE(commit(WriteBatch().set(profileCollection, "ann", profile("ann", 300)), *ann).ok());
    ASSERT_TRUE(commit(WriteBatch().set(profileCollection, "bob", profile("bob", 200)), *bob).ok());

    const Query global = Query(profileCollection)
                             .where("hideMe", Is::Equal, -100)
                             .where("installVersion", Is::AtLeast, 0)
                             .orderBy("maxScore", Direction::Descending)
                             .limit(100);
    const Query country = Query(global).where("country", Is::Equal, "Peru");
    const Query league = Query(leagueOfMarch()).orderBy("maxScore", Direction::Descending).limit(100);
    // Each sees the other by a handle alone, the same on every board.
    const Ids seenByAnn = idsOn(global, *ann);
    const Ids seenByBob = idsOn(global, *bob);
    ASSERT_EQ(seenByAnn.size(), 2);
    ASSERT_EQ(seenByBob.size(), 2);
    EXPECT_EQ(seenByAnn[0], "ann");
    EXPECT_EQ(seenByBob[1], "bob");
    EXPECT_THAT(seenByAnn[1], testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_THAT(seenByBob[0], testing::MatchesRegex("[0-9a-f]{32}"));
    for (const Query& board : {country, league}) {
        EXPECT_EQ(idsOn(board, *ann), seenByAnn);
        EXPECT_EQ(idsOn(board, *bob), seenByBob);
    }
    EXPECT_EQ(idsOn(Query(country).where("country", Is::Equal, "Chad"), *ann), Ids{});

    const auto rows = answerTo<Answer<std::vector<Document>>>(*bob, &Cloud::find, global).value;
    EXPECT_EQ(rows.at(0).fields, (Fields{{"userId", seenByBob[0]},
                                         {"firstName", "Guest 1700000007"},
                                         {"maxScore", 300},
                                         {"avatar", "3"},
                                         {"country", "Peru"}}))
        << "A row shows what a board needs and no more";
    const Query above =
        Query(profileCollection).where("hideMe", Is::Equal, -100).where("maxScore", Is::Greater, 250);
    EXPECT_EQ(answerTo<Answer<std::int64_t>>(*bob, &Cloud::count, above).value, 1);
    EXPECT_EQ(answerTo<Answer<std::int64_t>>(*bob, &Cloud::count,
                                             Query(leagueOfMarch()).where("maxScore", Is::Greater, 0))
                  .value,
              2);

    const auto own = answerTo<Answer<std::vector<Document>>>(
        *ann, &Cloud::find, Query(profileCollection).where("userId", Is::Equal, "ann"));
    ASSERT_EQ(own.value.size(), 1);
    EXPECT_EQ(own.value[0].fields["TTL"], lifeEnd());
    EXPECT_NEAR(
        DateTime::parse(own.value[0].fields["updatedAt"].get<std::string>().substr(0, 19)).value().year(),
        DateTime::unixEpoch().addSeconds(static_cast<double>(std::time(nullptr))).year(), 1)
        << "The server stamps its time";

    Fields hidden = profile("ann", 300);
    hidden["hideMe"] = 100;
    ASSERT_TRUE(commit(WriteBatch().set(profileCollection, "ann", hidden), *ann).ok());
    EXPECT_EQ(idsOn(global, *bob), Ids{"bob"});
    ASSERT_TRUE(answerTo<Outcome>(*bob, &Cloud::remove, profileCollection, "bob").ok());
    EXPECT_EQ(idsOn(global, *ann), Ids{});
    EXPECT_EQ(server.document(profileCollection, "bob"), nullptr);
}

TEST_F(SharedCloud, CountsThePlayersAboveAnyScore) {
    const auto game = client();
    std::map<std::string, int> best;
    const auto write = [&](const std::string& id, int score, int hideMe = -100) {
        Fields fields = profile(id, score);
        fields["hideMe"] = hideMe;
        ASSERT_TRUE(commit(WriteBatch().set(profileCollection, id, fields), *game).ok());
        if (hideMe == -100) best[id] = score;
        if (hideMe != -100) best.erase(id);
    };
    const std::vector<int> scores{0, 1, 1023, 1024, 1025, 2047, 2048, 5000, 5000, 99'999, 2'147'483'647};
    for (size_t i = 0; i < scores.size(); ++i) write(fmt::format("p{}", i), scores[i]);
    const auto check = [&] {
        for (const int above : {-5, 0, 1, 1022, 1023, 1024, 2047, 5000, 4999, 100'000, 2'147'483'646}) {
            const auto counted = answerTo<Answer<std::int64_t>>(*game, &Cloud::count,
                                                                Query(profileCollection)
                                                                    .where("hideMe", Is::Equal, -100)
                                                                    .where("installVersion", Is::AtLeast, 0)
                                                                    .where("maxScore", Is::Greater, above));
            const auto expected = std::count_if(best.begin(), best.end(),
                                                [&](const auto& each) { return each.second > above; });
            EXPECT_EQ(counted.value, expected) << above;
        }
    };
    check();

    write("p3", 900);
    write("p4", 1025, 100);
    write("p7", 70'000);
    ASSERT_TRUE(answerTo<Outcome>(*game, &Cloud::remove, profileCollection, "p8").ok());
    best.erase("p8");
    check();
    server.runSetup();
    check();
}

TEST_F(SharedCloud, TheRestoreGiftIsReadAndTakenOnceByItsPlayerAlone) {
    const auto ann = client("ann.json");
    const auto none = answerTo<Answer<std::optional<Document>>>(*ann, &Cloud::get, "UserDataRestore", "ann");
    EXPECT_TRUE(none.ok() && !none.value);
    server.ownerValue(
        R"(INSERT INTO pellora.documents VALUES ('UserDataRestore', 'ann', '{"coins": 500, "note": "x"}'))");

    const auto gift = answerTo<Answer<std::optional<Document>>>(*ann, &Cloud::get, "UserDataRestore", "ann");
    ASSERT_TRUE(gift.value);
    EXPECT_EQ(gift.value->fields, (Fields{{"coins", 500}, {"note", "x"}}));

    const Fields taken{
        {"coins", -100}, {"maxExp", -100}, {"isAdFree", -100}, {"gameRestore", -100}, {"score", -100}};
    const auto eve = client("eve.json");
    EXPECT_FALSE(commit(WriteBatch().set("UserDataRestore", "ann", taken), *eve).ok());
    EXPECT_FALSE(answerTo<Answer<std::optional<Document>>>(*eve, &Cloud::get, "UserDataRestore", "ann").ok());
    EXPECT_EQ(server.document("UserDataRestore", "ann")["coins"], 500);

    EXPECT_TRUE(commit(WriteBatch().set("UserDataRestore", "ann", taken), *ann).ok());
    EXPECT_EQ(server.document("UserDataRestore", "ann"), taken);
    EXPECT_TRUE(commit(WriteBatch().set("UserDataRestore", "ann", taken), *ann).ok())
        << "Taking it again is no fault";
    for (const Fields& gift :
         {Fields{{"coins", 1'000'000}}, Fields{{"coins", -100}, {"score", 2147483647}}}) {
        EXPECT_FALSE(commit(WriteBatch().set("UserDataRestore", "ann", gift), *ann).ok()) << gift;
        EXPECT_FALSE(commit(WriteBatch().set("UserDataRestore", "eve", gift), *eve).ok()) << gift;
    }
    EXPECT_EQ(server.document("UserDataRestore", "ann"), taken);
    EXPECT_EQ(server.document("UserDataRestore", "eve"), nullptr);
}

TEST_F(SharedCloud, APlayerCanTouchNothingThatIsNotTheirs) {
    const auto bob = client("bob.json");
    const Fields bobs = profile("bob", 200);
    ASSERT_TRUE(
        commit(WriteBatch().set(profileCollection, "bob", bobs).set("UserFeedback", "bob", {{"stars", 5}}),
               *bob)
            .ok());
    ASSERT_TRUE(commit(WriteBatch().set("UserIAP", "p1", {{"userId", "bob"}, {"qty", 600}}), *bob).ok());
    server.ownerValue(R"(INSERT INTO pellora.documents VALUES ('UserDataRestore', 'bob', '{"coins": 50}'))");
    const auto snapshot = [&] {
        return server
            .ownerValue(
                "SELECT string_agg(collection || id || body::text, ',' ORDER BY collection, id) "
                "FROM pellora.documents")
            .value_or("");
    };
    const std::string before = snapshot();

    // A game whose local userId was changed to bob's.
    const auto eve = client("eve.json");
    const std::vector<WriteBatch> games{
        WriteBatch().set(profileCollection, "bob", profile("bob", 2147483647)),
        WriteBatch().remove(profileCollection, "bob"),
        WriteBatch().update(profileCollection, "bob", {{"maxScore", 1}}),
        WriteBatch().set("UserIAP", "p1", {{"userId", "eve"}}),
        WriteBatch().set("UserIAP", "p2", {{"userId", "bob"}}),
        WriteBatch().set("UserFeedback", "bob", {{"stars", 1}}),
        WriteBatch().remove("UserIAP", "p1"),
        WriteBatch().set("Anything", "x", {{"n", 1}}),
    };
    for (const WriteBatch& batch : games) EXPECT_FALSE(commit(batch, *eve).ok());
    for (const Query& query : {Query("UserIAP"), Query(profileCollection).where("userId", Is::Equal, "bob"),
                               Query(profileCollection).orderBy("maxScore", Direction::Descending)}) {
        EXPECT_FALSE(answerTo<Answer<std::vector<Document>>>(*eve, &Cloud::find, query).ok());
    }

    // The players' login itself, with statements of its own.
    const Deadline::Cutoff never{Clock::time_point::max()};
    PostgresDatabase login(server.url());
    const std::string bobsSecret = nlohmann::json::parse(files().read("bob.json").value())["bob"];
    const std::string evesSecret(64, 'e');
    const std::string big = Fields{{"userId", "eve"}, {"firstName", std::string(17'000, 'x')}}.dump();
    const std::vector<SqlStatement> attacks{
        {"DROP TABLE pellora.documents"},
        {"DELETE FROM pellora.documents"},
        {"UPDATE pellora.documents SET body = '{}'"},
        {"TRUNCATE pellora.documents"},
        {"SELECT body FROM pellora.documents"},
        {"SELECT secret_hash FROM pellora.players"},
        {R"(INSERT INTO pellora.documents VALUES ('UserDataRestore', 'eve', '{"coins": 1000000}'))"},
        {"CREATE TABLE public.mine (n int)"},
        {"CREATE TEMP TABLE mine (n int)"},
        {"CREATE SCHEMA mine"},
        {"CREATE FUNCTION pellora.mine() RETURNS int LANGUAGE sql AS 'SELECT 1'"},
        {"ALTER TABLE pellora.documents ADD COLUMN mine int"},
        {"ALTER FUNCTION pellora.top_players(text, text, text, text, text, boolean, integer) SECURITY "
         "INVOKER"},
        {"ALTER ROLE game_server SUPERUSER"},
        {"BEGIN; LOCK TABLE pellora.documents; COMMIT"},
        {"SELECT lo_create(0)"},
        {"SELECT lo_from_bytea(0, 'x')"},
        {"SELECT pellora.check_player('bob', $1)", {bobsSecret}},
        {"SELECT pellora.stored_body('{}', 'bob')"},
        {"SELECT pellora.save_profile('bob', $1, $2)", {evesSecret, profile("bob", 9).dump()}},
        {"SELECT pellora.delete_profile('bob', $1)", {evesSecret}},
        {"SELECT pellora.own_profile('bob', $1)", {evesSecret}},
        {"SELECT pellora.read_gift('bob', $1)", {evesSecret}},
        {"SELECT pellora.take_gift('bob', $1, '{}')", {evesSecret}},
        {"SELECT pellora.save_feedback('bob', $1, '{}')", {evesSecret}},
        {"SELECT pellora.add_purchase('eve', $1, 'p1', '{\"userId\": \"eve\"}')", {evesSecret}},
        {"SELECT pellora.add_purchase('eve', $1, 'p3', '{\"userId\": \"bob\"}')", {evesSecret}},
        {"SELECT pellora.save_profile('eve', $1, $2)", {evesSecret, big}},
        {"SELECT pellora.save_profile('eve', $1, $2)", {evesSecret, profile("bob", 9).dump()}},
        {"SELECT pellora.save_profile('eve', $1, '[1]')", {evesSecret}},
    };
    for (const SqlStatement& attack : attacks) {
        login.beginRequest(Deadline(10s, never));
        EXPECT_THROW(login.run(attack), std::runtime_error) << attack.text;
        login.disconnect();
    }
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(server.ownerValue("SELECT count(*) FROM pellora.players WHERE user_id = 'eve'"), "0")
        << "A refused request claims nothing";
}

TEST_F(SharedCloud, OnePlayersSessionSettingsReachNoOtherPlayer) {
    // What one session sets ends with it.
    const Deadline::Cutoff never{Clock::time_point::max()};
    PostgresDatabase login(server.url());
    for (const char* setting : {"SET statement_timeout = 1", "SET default_transaction_read_only = on",
                                "SET lock_timeout = 1", "SELECT pg_advisory_lock(1)"}) {
        login.beginRequest(Deadline(10s, never));
        login.run({setting});
    }
    login.disconnect();

    const auto ann = client();
    EXPECT_TRUE(commit(WriteBatch().set(profileCollection, "ann", profile("ann", 40)), *ann).ok());
    EXPECT_EQ(idsOn(Query(profileCollection)
                        .where("hideMe", Is::Equal, -100)
                        .orderBy("maxScore", Direction::Descending),
                    *ann),
              Ids{"ann"});
    EXPECT_EQ(server.ownerValue("SELECT count(*) FROM pg_locks WHERE locktype = 'advisory'"), "0");
}

TEST_F(SharedCloud, RefusesProfileFieldsOfTheWrongKindOrRange) {
    const auto ann = client();
    const std::vector<Fields> wrong{
        {{"maxScore", -1}},
        {{"maxScore", 2147483648}},
        {{"maxScore", 1.5}},
        {{"maxScore", 1e308}},
        {{"maxScore", "x"}},
        {{"maxScore", nullptr}},
        {{"hideMe", true}},
        {{"installVersion", -3}},
        {{"firstName", std::string(65, 'x')}},
        {{"country", 5}},
        {{"userImgUrl", Fields::array()}},
        {{"TTL", "tomorrow"}},
        {{"TTL", "2020-99-99T99:99:99Z"}},
        {{"TTL", "2020-02-30T00:00:00Z"}},
        {{"TTL", nullptr}},
        {{"userId", "bob"}},
        {{"padding", std::string(16'400, ' ')}},
    };
    for (const Fields& change : wrong) {
        Fields fields = profile("ann", 1);
        fields.update(change);
        EXPECT_FALSE(commit(WriteBatch().set(profileCollection, "ann", fields), *ann).ok()) << change;
    }
    EXPECT_EQ(server.document(profileCollection, "ann"), nullptr);

    Fields longest = profile("ann", 2147483647);
    longest.update({{"firstName", std::string(64, 'x')}, {"facebookId", nullptr}});
    EXPECT_TRUE(commit(WriteBatch().set(profileCollection, "ann", longest), *ann).ok());
}

TEST_F(SharedCloud, DocumentsMadeByHandCannotBreakABoard) {
    server.ownerValue(R"(INSERT INTO pellora.documents
        SELECT 'UserProfile_Global', 'big' || n, jsonb_build_object('userId', 'big' || n, 'hideMe', -100,
            'installVersion', 1, 'maxScore', 1000 + n, 'firstName', repeat('x', 2000000), 'avatar', 3,
            'userImgUrl', repeat('y', 5000), 'country', 'Peru', 'junk', repeat('z', 2000000))
        FROM generate_series(1, 5) n)");
    server.ownerValue(R"(INSERT INTO pellora.documents VALUES
        ('UserProfile_Global', 'odd', '{"userId": "odd", "hideMe": -100, "installVersion": 1, "maxScore": 1e308}'),
        ('UserProfile_Global', 'text', '{"userId": "text", "hideMe": -100, "installVersion": 1, "maxScore": "9"}'))");

    const auto ann = client();
    const auto answer = answerTo<Answer<std::vector<Document>>>(
        *ann, &Cloud::find,
        Query(profileCollection).where("hideMe", Is::Equal, -100).orderBy("maxScore", Direction::Descending));
    ASSERT_EQ(answer.value.size(), 5);
    Fields best = answer.value[0].fields;
    best.erase("userId");
    EXPECT_EQ(best, (Fields{{"maxScore", 1005}, {"avatar", 3}, {"country", "Peru"}}));
}

TEST_F(SharedCloud, TakesOverTheDocumentsOfEarlierVersions) {
    server.ownerValue("DROP SCHEMA pellora CASCADE");
    server.ownerValue(R"(CREATE TABLE public.documents (collection text COLLATE "C" NOT NULL,
        id text COLLATE "C" NOT NULL, body jsonb NOT NULL, PRIMARY KEY (collection, id)))");
    server.ownerValue(R"(INSERT INTO public.documents VALUES
        ('UserProfile_Global', 'old', '{"userId": "old", "hideMe": -100, "installVersion": 1, "maxScore": 70}'),
        ('UserDataRestore', 'old', '{"coins": 5}'))");
    // The login that earlier versions shared made the table, and so owned it.
    server.ownerValue("CREATE ROLE player LOGIN PASSWORD 'players-password'");
    server.ownerValue("ALTER TABLE public.documents OWNER TO player");
    server.runSetup();
    server.runSetup();
    EXPECT_EQ(server.ownerValue(
                  "SELECT schemaname || '.' || tableowner FROM pg_tables WHERE tablename = 'documents'"),
              "pellora.pellora");
    const Deadline::Cutoff never{Clock::time_point::max()};
    PostgresDatabase login(server.url());
    login.beginRequest(Deadline(10s, never));
    EXPECT_THROW(login.run({"DROP TABLE pellora.documents"}), std::runtime_error);

    const auto old = client("old.json");
    EXPECT_EQ(answerTo<Answer<std::optional<Document>>>(*old, &Cloud::get, "UserDataRestore", "old")
                  .value->fields["coins"],
              5);
    EXPECT_EQ(idsOn(Query(profileCollection)
                        .where("hideMe", Is::Equal, -100)
                        .orderBy("maxScore", Direction::Descending),
                    *old),
              Ids{"old"});
    EXPECT_TRUE(commit(WriteBatch().set(profileCollection, "old", profile("old", 80)), *old).ok());
    EXPECT_FALSE(
        commit(WriteBatch().set(profileCollection, "old", profile("old", 90)), *client("other.json")).ok())
        << "The first game to present the id has claimed it";
    EXPECT_EQ(server.document(profileCollection, "old")["maxScore"], 80);
}

TEST_F(SharedCloud, ThePlayersSecretIsKeptForItsOwnerAlone) {
    ASSERT_TRUE(commit(WriteBatch().set(profileCollection, "ann", profile("ann", 5)), *client()).ok());
    struct stat status {};
    ASSERT_EQ(stat((dataDir() / "keys.json").c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600);
    const std::string secret = nlohmann::json::parse(files().read("keys.json").value())["ann"];
    EXPECT_EQ(secret.size(), 64);
    EXPECT_EQ(server.ownerValue(
                  "SELECT count(*) FROM pellora.players WHERE secret_hash = sha256(convert_to($1, 'UTF8'))",
                  {secret}),
              "1");
    EXPECT_EQ(
        server.ownerValue("SELECT count(*) FROM pellora.players WHERE position($1 in secret_hash::text) > 0",
                          {secret}),
        "0");

    EXPECT_THAT(
        server
            .ownerValue("SELECT setconfig::text FROM pg_db_role_setting JOIN pg_roles ON oid = setrole "
                        "WHERE rolname = $1",
                        {PostgresServer::login})
            .value_or(""),
        HasSubstr("log_parameter_max_length=0"))
        << "The server's log leaves out the parameters that hold secrets";

    // A copied data folder plays on, even where the copy lost the file's mode.
    std::filesystem::copy_file(dataDir() / "keys.json", dataDir() / "copy.json");
    std::filesystem::permissions(dataDir() / "copy.json", std::filesystem::perms::all);
    EXPECT_TRUE(
        commit(WriteBatch().set(profileCollection, "ann", profile("ann", 6)), *client("copy.json")).ok());
    ASSERT_EQ(stat((dataDir() / "copy.json").c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600);

    EXPECT_FALSE(
        commit(WriteBatch().set(profileCollection, "ann", profile("ann", 7)), *client("other.json")).ok());
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dataDir())) {
        if (entry.is_regular_file() && entry.path().extension() != ".json") {
            EXPECT_EQ(files().read(entry.path().filename().string()).value_or("").find(secret),
                      std::string::npos)
                << entry.path();
        }
    }
}

TEST_F(SharedCloud, UsesTheServerAgainWhenItReturns) {
    const auto player = client("keys.json", 3s);
    ASSERT_TRUE(commit(WriteBatch().set(profileCollection, "a", profile("a", 1)), *player).ok());
    const Query own = Query(profileCollection).where("userId", Is::Equal, "a");
    const auto read = [&] { return answerTo<Answer<std::vector<Document>>>(*player, &Cloud::find, own); };
    // The server takes a moment to take connections again.
    const auto bestSoon = [&] {
        for (int attempt = 0; attempt < 10; ++attempt) {
            if (const auto answer = read(); answer.ok()) {
                return answer.value.empty() ? Fields() : answer.value[0].fields["maxScore"];
            }
            std::this_thread::sleep_for(500ms);
        }
        return Fields();
    };

    for (int restart = 0; restart < 2; ++restart) {
        server.stop();
        EXPECT_FALSE(read().ok());
        EXPECT_TRUE(answerTo<Outcome>(*player, &Cloud::start).ok());
        server.start();
        EXPECT_EQ(bestSoon(), 1);
    }
}

TEST_F(SharedCloud, RequestsBehindASlowStatementFailTogether) {
    const auto player = client("keys.json", 1s);
    ASSERT_TRUE(commit(WriteBatch().set(profileCollection, "a", profile("a", 1)), *player).ok());
    const Deadline::Cutoff never{Clock::time_point::max()};
    PostgresDatabase blocker(server.ownerUrl());
    blocker.beginRequest(Deadline(60s, never));
    blocker.run({"BEGIN"});
    blocker.run({"LOCK TABLE pellora.documents"});

    const auto began = Clock::now();
    for (int i = 0; i < 30; ++i) player->set(profileCollection, "a", profile("a", 100 + i));
    EXPECT_THAT(answerTo<Answer<std::vector<Document>>>(
                    *player, &Cloud::find, Query(profileCollection).where("userId", Is::Equal, "a"))
                    .error.value(),
                HasSubstr("in time"));
    EXPECT_LT(Clock::now() - began, 8s);

    blocker.disconnect();
    EXPECT_EQ(server.document(profileCollection, "a")["maxScore"], 1)
        << "A write reported as failed was made after all";
}

TEST_F(SharedCloud, ASilentServerHangsNeitherARequestNorTheQuit) {
    server.setFrozen(true);
    EXPECT_THAT(answerTo<Answer<std::optional<Document>>>(*client("keys.json", 200ms), &Cloud::get,
                                                          "UserDataRestore", "a")
                    .error.value(),
                HasSubstr("in time"));

    const auto began = Clock::now();
    client()->set(profileCollection, "a", profile("a", 1));
    EXPECT_LT(Clock::now() - began, 10s);
}

using CloudAddress = PlatformTest;

TEST_F(CloudAddress, ItsPasswordIsInNoError) {
    for (const char* url : {"postgresql://me:hunter2@[::1/db", "postgresql://me:hunter2%zz@localhost/db",
                            "postgresql://me:hunter2@127.0.0.1:1/db"}) {
        SqlCloud player(std::make_unique<PostgresDatabase>(url),
                        std::make_unique<PlayerDocuments>(dataDir() / "k"));
        EXPECT_THAT(get("a", player).error.value(), testing::Not(HasSubstr("hunter2")));
    }
}

}  // namespace
}  // namespace pellora::platform
