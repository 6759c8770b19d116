/*
 * Runs the cloud's contract of documents, batches and queries against an SQLite file in the data
 * directory. The free helpers send one request and wait for its answer, while some calls made
 * straight on the cloud are left unawaited, where a test is about order or quitting. The fixture
 * starts online by writing the settings and restarting, and it can open a second connection to the
 * same file, to race the first or to read query plans. The last test starts from a damaged file
 * instead.
 */
#include <gmock/gmock.h>

#include "platform/cloud/Cloud.h"
#include "platform/cloud/sql/SqlCloud.h"
#include "platform/cloud/sql/SqliteDatabase.h"
#include "platform/cloud/sql/TableDocuments.h"
#include "platform/storage/Files.h"
#include "support/Answers.h"
#include "support/LeaderboardQueries.h"
#include "support/PlatformTest.h"

namespace pellora::platform {
namespace {

using namespace std::chrono_literals;
using Ids = std::vector<std::string>;
using Clock = std::chrono::steady_clock;
using testing::HasSubstr;

// The default argument is evaluated at each call, so a request after a restart goes to the cloud
// of that moment.
Answer<std::optional<Document>> get(const std::string& id, Cloud& from = cloud()) {
    return answerTo<Answer<std::optional<Document>>>(from, &Cloud::get, "Players", id);
}

// A missing document gives null fields, which tests compare with nullptr, while an error fails the
// test here.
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

    // The integer is 2^53 + 1, which a double would round to 9007199254740992.
    const Fields rich{{"name", "Zoë 🏜"}, {"big", 9007199254740993}, {"list", {1.5, nullptr, true}}};
    cloud().set("Players", "a", {{"old", 1}});
    cloud().set("Players", "a", rich);
    cloud().set("Others", "a", {{"other", 1}});
    cloud().set("Players", "b", {{"n", 1}});
    cloud().remove("Players", "b");
    const std::string first = cloud().add("Players", {{"n", 1}});
    const std::string second = cloud().add("Players", {{"n", 2}});

    // Compares texts, because JSON values compare an integer with a float as doubles, and a
    // rounded number would pass.
    EXPECT_EQ(fieldsOf("a").dump(), rich.dump());
    EXPECT_EQ(fieldsOf("b"), nullptr);
    EXPECT_EQ(fieldsOf(first)["n"], 1);
    EXPECT_EQ(fieldsOf(second)["n"], 2);
    EXPECT_TRUE(answerTo<Outcome>(cloud(), &Cloud::remove, "Players", "never there").ok());
}

TEST_F(CloudContract, KeepsWritesMadeJustBeforeQuittingAndRefusesThemOffline) {
    // Nothing waits for this write before the restart, so quitting has to see it through to the
    // file.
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
    // An update merges into the document, so the name that it leaves out stays.
    EXPECT_TRUE(
        commit(WriteBatch().update("Players", "a", {{"best", 2}}).set("Players", "b", {{"n", 1}})).ok());
    EXPECT_EQ(fieldsOf("a"), (Fields{{"name", "Ann"}, {"best", 2}}));

    // In both batches the removal of b is valid and comes first, so b survives only if the whole
    // batch is undone.
    EXPECT_FALSE(
        commit(WriteBatch().remove("Players", "b").update("Players", "missing", {{"best", 3}})).ok());
    EXPECT_FALSE(commit(WriteBatch().remove("Players", "b").set("Players", "c", "no object")).ok());
    EXPECT_EQ(fieldsOf("b")["n"], 1);
}

TEST_F(CloudContract, ReplacesADocumentOnlyWhileItHoldsWhatWasRead) {
    const Fields gift{{"coins", 500}};
    const Fields taken{{"coins", -100}};
    ASSERT_TRUE(commit(WriteBatch().set("Players", "a", gift)).ok());
    // Two devices that read the same gift take it at once, each through its own connection.
    SqlCloud other(database(), std::make_unique<TableDocuments>());
    ASSERT_TRUE(answerTo<Outcome>(other, &Cloud::start).ok());
    const Scope waiting;
    std::vector<Outcome> outcomes;
    // Both commits go out before either answer is awaited, so they compete for the same document.
    for (Cloud* device : {&cloud(), static_cast<Cloud*>(&other)}) {
        device->commit(WriteBatch().replace("Players", "a", gift, taken), waiting,
                       [&](const Outcome& outcome) { outcomes.push_back(outcome); });
    }
    ASSERT_TRUE(runUntil([&] { return outcomes.size() == 2; }));
    // Either device may win, so just the number of successes is fixed.
    EXPECT_EQ(std::ranges::count_if(outcomes, &Outcome::ok), 1);
    EXPECT_EQ(fieldsOf("a"), taken);

    EXPECT_FALSE(commit(WriteBatch().replace("Players", "a", gift, taken)).ok()) << "It was taken already";
    // A missing document does not count as an empty one.
    EXPECT_FALSE(commit(WriteBatch().replace("Gifts", "missing", Fields::object(), taken)).ok());
    EXPECT_EQ(get("missing").value, std::nullopt);
}

TEST_F(CloudContract, StampsWithTheDatabasesClock) {
    cloud().set("Players", "a",
                {{"at", serverTimestamp()}, {"until", timestamp(DateTime::of(2030, 1, 2, 3))}});
    const Fields fields = fieldsOf("a");
    EXPECT_EQ(fields["until"], "2030-01-02T03:00:00Z");

    const DateTime expected = clocks().utcNow();
    // The first 19 characters are the date and time to the second, without any fraction or zone.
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

    // Comparisons and orders keep to values of the operand's kind: e, whose best is the text 999,
    // and F, whose best is true, drop out of the numeric cases. Plain results go by the bytes of
    // the id, so F comes before a. Equal values are ordered by id in the direction of the order,
    // so b and c, both 100, come as b, c ascending and c, b descending. A start includes the given
    // document, which is why the ascending order from c holds c alone.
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
        // Counting honours the start and the limit as finding does, so a limit of 3 counts 3.
        EXPECT_EQ(answerTo<Answer<std::int64_t>>(cloud(), &Cloud::count, query).value, std::ssize(expected));
    }
}

TEST_F(CloudContract, HostileTextsStayData) {
    const std::string hostile = "x'); DROP TABLE documents; --$1 {0} \\\"";
    cloud().set("Players", hostile, {{"name", hostile}});
    // The byte ff is no UTF-8, and is read back as the replacement character.
    cloud().set("Players", "a", {{"name", "broken \xff"}});
    cloud().remove("Players", std::string("a\0b", 3));

    EXPECT_EQ(find(players().where("name", Is::Equal, hostile)).value.size(), 1);
    // Field names are refused with an error, where hostile values and ids are taken as they are.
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

    // Takes a copy of the statement, whose parameters stay as they are, and prints the plan in
    // place of the rows.
    const auto planOf = [&](SqlStatement statement) {
        statement.text.insert(0, "EXPLAIN QUERY PLAN ");
        return testing::PrintToString(direct->run(statement));
    };
    for (const auto& [board, index] : {std::pair{globalBoard(), "documents_global_board"},
                                       std::pair{countryBoard(), "documents_country_board"},
                                       std::pair{leagueBoard(), "documents_league_board"}}) {
        EXPECT_THAT(planOf(findStatement(topHundred(board), direct->dialect())), HasSubstr(index));
        // A count may use any of the board indexes, so just the common end of their names is
        // checked.
        EXPECT_THAT(planOf(countStatement(playersAbove(board, 990'000), direct->dialect())),
                    HasSubstr("_board"));
    }
}

using EmbeddedCloud = PlatformTest;

TEST_F(EmbeddedCloud, KeepsADamagedFileAsideAndStartsAfresh) {
    const std::string rubbish(5000, 'x');
    // The rubbish is in place before the first request, which must succeed on a new file while the
    // old bytes move aside unchanged.
    writeDataFile("cloud.db", rubbish);
    EXPECT_TRUE(commit(WriteBatch().set("Players", "a", {{"n", 1}})).ok());
    EXPECT_EQ(files().read("cloud.db.damaged"), rubbish);
}

}  // namespace
}  // namespace pellora::platform
