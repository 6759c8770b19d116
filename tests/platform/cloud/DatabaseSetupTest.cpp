/*
 * Tests the functions, rights and limits that the database set-up makes in PostgreSQL, by calling
 * them over a plain libpq connection as the game server does. Session sends a statement and
 * gathers its rows or its SQLSTATE into a Reply, so a test can expect a refusal as easily as a
 * value. The fixture reaches its database with the server's login through asServer, and with the
 * owner's through ownerValue, to plant rows or look behind the functions. A player's id has to be
 * claimed with a secret before that player's own functions accept it. The last tests take over an
 * older database and compare the board functions with plain counts.
 */
#include <optional>
#include <random>
#include <thread>

#include <gmock/gmock.h>
#include <libpq-fe.h>

#include "support/PostgresServer.h"

namespace pellora {
namespace {

using testing::MatchesRegex;
using Value = std::optional<std::string>;
using Parameters = std::vector<Value>;

/// What a statement gave: its rows, or the SQLSTATE of its error.
struct Reply {
    // Empty after a success, and "no state" when the error brought no code, as when the connection
    // is lost.
    std::string error;
    std::vector<std::vector<Value>> rows;

    // No rows, an error and an SQL NULL all give nullopt, so a test that must tell them apart
    // looks at the error too.
    Value first() const { return rows.empty() || rows[0].empty() ? std::nullopt : rows[0][0]; }
};

/// One connection of a role, as the game server holds one.
class Session {
public:
    // PQconnectdb hands back an object even when the login fails, so a Session can be made for a
    // refused login and asked whether it is connected.
    explicit Session(const std::string& url) : connection_(PQconnectdb(url.c_str())) {}
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    ~Session() { PQfinish(connection_); }

    bool connected() const { return PQstatus(connection_) == CONNECTION_OK; }
    int process() const { return PQbackendPID(connection_); }

    Reply run(const std::string& sql, const Parameters& values = {}) {
        send(sql, values);
        return reply();
    }

    /// Sends without waiting for the answer, which `reply` then gives.
    void send(const std::string& sql, const Parameters& values = {}) {
        // The pointers borrow from the values, which outlive the call, and a null pointer sends an
        // SQL NULL. No types are passed, so the server infers each from the statement, which is
        // why some statements cast their parameters.
        std::vector<const char*> parameters;
        for (const Value& value : values) parameters.push_back(value ? value->c_str() : nullptr);
        ASSERT_TRUE(PQsendQueryParams(connection_, sql.c_str(), static_cast<int>(parameters.size()), nullptr,
                                      parameters.data(), nullptr, nullptr, 0))
            << PQerrorMessage(connection_);
    }

    Reply reply() {
        Reply reply;
        // Reads until libpq has no more results, because the connection takes no new statement
        // before that.
        while (PGresult* result = PQgetResult(connection_)) {
            const ExecStatusType status = PQresultStatus(result);
            if (status != PGRES_TUPLES_OK && status != PGRES_COMMAND_OK) {
                const char* state = PQresultErrorField(result, PG_DIAG_SQLSTATE);
                reply.error = state ? state : "no state";
            }
            for (int row = 0; row < PQntuples(result); ++row) {
                std::vector<Value>& values = reply.rows.emplace_back();
                for (int column = 0; column < PQnfields(result); ++column) {
                    values.push_back(
                        PQgetisnull(result, row, column) ? Value() : Value(PQgetvalue(result, row, column)));
                }
            }
            PQclear(result);
        }
        return reply;
    }

private:
    PGconn* connection_;
};

const std::string annsSecret(64, 'a');
const std::string bobsSecret(64, 'b');
const std::string evesSecret(64, 'e');

// The id doubles as the first name, which lets a test tell whose row a board shows even where the
// id is left out.
std::string profileOf(const std::string& player, int best,
                      const std::string& installed = "2026-12-20 10:00:00") {
    return nlohmann::json{{"userId", player},      {"firstName", player}, {"maxScore", best},
                          {"country", "Peru"},     {"hideMe", -100},      {"installVersion", 3},
                          {"installDt", installed}}
        .dump();
}

/// A database that the set-up made, reached as the game server reaches it.
class DatabaseSetup : public testing::Test {
protected:
    Reply asServer(const std::string& sql, const Parameters& values = {}) { return server_.run(sql, values); }

    void claim(const std::string& player, const std::string& secret) {
        ASSERT_EQ(asServer("SELECT pellora.claim_player($1, $2)", {player, secret}).first(), "t") << player;
    }

    void save(const std::string& player, const std::string& secret, const std::string& profile) {
        ASSERT_EQ(asServer("SELECT pellora.save_profile($1, $2, $3)", {player, secret, profile}).error, "");
    }

    PostgresServer database;

private:
    // Declared after the database, so that it connects once the server is up and closes before it
    // goes.
    Session server_{database.url()};
};

TEST_F(DatabaseSetup, ProvesEachPlayerByTheSecretThatClaimedTheId) {
    struct Claim {
        Value player;
        Value secret;
        std::string answer;
    };
    // The claims run in this order on one database. A repeated claim with the right secret answers
    // f, while a wrong secret is an error, 28000. Ids of 64 characters pass and of 65 do not, nor
    // does an empty or null one. The refused claims of bob must leave the id free, as the last one
    // still gets t.
    const std::vector<Claim> claims{
        {"ann", annsSecret, "t"},
        {"ann", annsSecret, "f"},
        {"ann", evesSecret, "28000"},
        {"", annsSecret, "28000"},
        {std::nullopt, annsSecret, "28000"},
        {std::string(65, 'x'), annsSecret, "28000"},
        {std::string(64, 'x'), annsSecret, "t"},
        {"bob", std::string(31, 'b'), "28000"},
        {"bob", std::string(129, 'b'), "28000"},
        {"bob", std::nullopt, "28000"},
        {"bob", bobsSecret, "t"},
    };
    for (const Claim& claim : claims) {
        const Reply reply = asServer("SELECT pellora.claim_player($1, $2)", {claim.player, claim.secret});
        EXPECT_EQ(reply.error.empty() ? reply.first().value_or("") : reply.error, claim.answer)
            << claim.player.value_or("NULL") << " " << claim.secret.value_or("NULL").size();
    }

    // Every operation of a player's own: an id that nobody claimed yet, another's secret, and the player.
    const std::vector<std::string> operations{
        "SELECT pellora.save_profile($1, $2, jsonb_build_object('userId', $1::text))",
        "SELECT pellora.own_profile($1, $2)",
        "SELECT pellora.read_gift($1, $2)",
        "SELECT pellora.take_gift($1, $2, '{}')",
        "SELECT pellora.add_purchase($1, $2, 'order-' || $1, jsonb_build_object('userId', $1::text))",
        "SELECT pellora.save_feedback($1, $2, '{\"stars\": 5}')",
        "SELECT pellora.delete_profile($1, $2)",
    };
    for (const std::string& operation : operations) {
        EXPECT_EQ(asServer(operation, {"zed", evesSecret}).error, "PL404") << operation;
        EXPECT_EQ(asServer(operation, {"ann", evesSecret}).error, "28000") << operation;
        EXPECT_EQ(asServer(operation, {"ann", annsSecret}).error, "") << operation;
    }
    const std::string board =
        "SELECT count(*) FROM pellora.top_players($1, $2, NULL, NULL, NULL, false, 100)";
    EXPECT_EQ(asServer(board, {"zed", evesSecret}).error, "") << "An unknown asker only has no row";
    EXPECT_EQ(asServer(board, {std::nullopt, std::nullopt}).error, "");
    // Ann's profile was deleted above, yet her id still belongs to her secret.
    EXPECT_EQ(asServer(board, {"ann", evesSecret}).error, "28000");
    // The refused operations must not have made a player of zed on the way.
    EXPECT_EQ(database.ownerValue("SELECT count(*) FROM pellora.players WHERE user_id = 'zed'"), "0");
}

TEST_F(DatabaseSetup, BoardsNameOthersByAHandleAndShowTheAskerTheirOwnRow) {
    claim("ann", annsSecret);
    claim("bob", bobsSecret);
    save("ann", annsSecret, profileOf("ann", 300));
    save("bob", bobsSecret, profileOf("bob", 200));
    // This profile has no claimed id, and must still appear and get a handle.
    database.ownerValue("INSERT INTO pellora.documents VALUES ('UserProfile_Global', 'old', $1)",
                        {profileOf("old", 100)});

    // The boards of everyone, of a country and of a period. All three players are on each, since
    // profileOf gives them Peru and an install date of 20 December 2026.
    const std::vector<std::string> boards{
        "SELECT * FROM pellora.top_players($1, $2, NULL, NULL, NULL, true, 100)",
        "SELECT * FROM pellora.top_players($1, $2, 'Peru', NULL, NULL, true, 100)",
        "SELECT * FROM pellora.top_players($1, $2, NULL, '2026-12-01 00:00:00', '2026-12-31 23:59:59', true, "
        "100)",
    };
    struct Asker {
        Value player;
        Value secret;
    };
    std::map<std::string, std::string> handles;
    for (const std::string& board : boards) {
        // The last asker has no id, so no row may be marked as theirs.
        for (const Asker& asker : {Asker{"ann", annsSecret}, Asker{"bob", bobsSecret}, Asker{}}) {
            const Reply reply = asServer(board, {asker.player, asker.secret});
            ASSERT_EQ(reply.error, "");
            ASSERT_EQ(reply.rows.size(), 3) << board;
            for (const auto& row : reply.rows) {
                const nlohmann::json fields = nlohmann::json::parse(row[2].value());
                const std::string name = fields["firstName"];
                const bool mine = asker.player == name;
                EXPECT_EQ(row[1], mine ? "t" : "f") << name;
                EXPECT_EQ(fields.contains("userId"), mine) << name;
                if (mine) {
                    EXPECT_EQ(fields["userId"], name);
                }
                EXPECT_THAT(row[0].value(), MatchesRegex("[0-9a-f]{32}"));
                // The map keeps the first handle stored for a name, so every later board and asker
                // is compared with that one.
                EXPECT_EQ(handles.emplace(name, row[0].value()).first->second, row[0])
                    << "Stable for " << name;
            }
        }
    }
    EXPECT_EQ(handles.size(), 3);
    EXPECT_NE(handles["ann"], handles["bob"]);
    EXPECT_EQ(asServer("SELECT salt FROM pellora.handle_salt").error, "42501");

    // A replica serves every read, and refuses every write.
    const auto replica = PostgresServer::replicaOf(database);
    // The replica may lag, and would then lack the rows saved just before.
    database.waitForReplica(*replica);
    Session reader(replica->url());
    const Reply board = reader.run(boards[2], {"ann", annsSecret});
    ASSERT_EQ(board.error, "");
    ASSERT_EQ(board.rows.size(), 3);
    EXPECT_EQ(board.rows[0][0], handles["ann"]);
    EXPECT_EQ(board.rows[0][1], "t");
    EXPECT_EQ(reader.run("SELECT pellora.players_above(150, 'Peru', NULL, NULL, false)").first(), "2");
    EXPECT_EQ(reader.run("SELECT pellora.own_profile('ann', $1) ->> 'maxScore'", {annsSecret}).first(),
              "300");
    EXPECT_EQ(reader.run("SELECT pellora.own_profile('old', $1)", {annsSecret}).error, "PL404");
    EXPECT_EQ(
        reader.run("SELECT pellora.save_profile('ann', $1, $2)", {annsSecret, profileOf("ann", 9)}).error,
        "25006");
}

TEST_F(DatabaseSetup, AGiftIsTakenOnceEvenByTwoTakersAtOnce) {
    claim("ann", annsSecret);
    const std::string gift = R"({"coins": 500, "gameRestore": 1})";
    database.ownerValue("INSERT INTO pellora.documents VALUES ('UserDataRestore', 'ann', $1)", {gift});
    const std::string take = "SELECT pellora.take_gift('ann', $1, $2)";
    EXPECT_EQ(asServer(take, {annsSecret, R"({"coins": 400, "gameRestore": 1})"}).first(), "f")
        << "Not the gift that was offered";

    // The fixture's connection cannot play both takers, since the first must hold its transaction
    // open while the second waits.
    Session first(database.url());
    Session second(database.url());
    ASSERT_EQ(first.run("BEGIN").error, "");
    EXPECT_EQ(first.run(take, {annsSecret, gift}).first(), "t");
    // Waiting here for the answer would never end, as the commit that releases the second comes
    // later in this same thread.
    second.send(take, {annsSecret, gift});
    // The second waits for the first to end.
    while (database.ownerValue("SELECT wait_event_type FROM pg_stat_activity WHERE pid = $1",
                               {std::to_string(second.process())}) != "Lock") {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_EQ(first.run("COMMIT").error, "");
    // Once let through, the second must look at the gift as the first left it, not as it was when
    // the call began.
    EXPECT_EQ(second.reply().first(), "f");

    // Taking overwrites the gift with -100 in a fixed set of fields, also in those, such as
    // maxExp, that it never had.
    const std::string taken =
        R"({"coins": -100, "maxExp": -100, "isAdFree": -100, "gameRestore": -100, "score": -100})";
    EXPECT_EQ(database.document("UserDataRestore", "ann"), nlohmann::json::parse(taken));
    // The body matches what is stored, so a match alone is not enough to take it.
    EXPECT_EQ(asServer(take, {annsSecret, taken}).first(), "f") << "A taken gift is not taken again";
    EXPECT_EQ(asServer(take, {annsSecret, gift}).first(), "f");
}

TEST_F(DatabaseSetup, CapsWhatAPlayerMayKeep) {
    claim("ann", annsSecret);
    claim("bob", bobsSecret);
    const std::string purchases =
        "SELECT pellora.add_purchase($1, $2, $1 || '-' || n, jsonb_build_object('userId', $1::text)) "
        "FROM generate_series($3::integer, $4::integer) n";
    // Two hundred purchases fit and the next is refused with 54000, while bob's are counted apart.
    EXPECT_EQ(asServer(purchases, {"ann", annsSecret, "1", "200"}).error, "");
    EXPECT_EQ(asServer(purchases, {"ann", annsSecret, "201", "201"}).error, "54000");
    EXPECT_EQ(asServer(purchases, {"bob", bobsSecret, "1", "1"}).error, "");

    struct Life {
        std::string ahead;
        std::string error;
    };
    // A life of up to 364 days passes, even one already over, and 367 days fail as a check
    // violation, 23514. The days between are left out, so a leap year or the moments between two
    // statements cannot change the result.
    for (const Life& life : {Life{"-30 days", ""}, Life{"300 days", ""}, Life{"364 days", ""},
                             Life{"367 days", "23514"}, Life{"100 years", "23514"}}) {
        // The database's own clock gives the date, so a difference from the test machine's clock
        // cannot shift the result.
        const std::string ttl = database
                                    .ownerValue(
                                        "SELECT to_char(now() AT TIME ZONE 'UTC' + $1::interval, "
                                        "'YYYY-MM-DD\"T\"HH24:MI:SS\"Z\"')",
                                        {life.ahead})
                                    .value();
        nlohmann::json profile = nlohmann::json::parse(profileOf("ann", 5));
        profile["TTL"] = ttl;
        EXPECT_EQ(asServer("SELECT pellora.save_profile('ann', $1, $2)", {annsSecret, profile.dump()}).error,
                  life.error)
            << life.ahead;
    }

    const std::string feedback = "SELECT pellora.save_feedback('ann', $1, $2)";
    EXPECT_EQ(
        asServer(feedback, {annsSecret, nlohmann::json{{"text", std::string(16'400, 'x')}}.dump()}).error,
        "54000");
    EXPECT_EQ(asServer(feedback, {annsSecret, R"({"stars": 1})"}).error, "");
    EXPECT_EQ(asServer(feedback, {annsSecret, R"({"stars": 2})"}).error, "");
    EXPECT_EQ(database.ownerValue("SELECT count(*) FROM pellora.documents WHERE collection = 'UserFeedback'"),
              "1");
    EXPECT_EQ(database.document("UserFeedback", "ann")["stars"], 2);
}

TEST_F(DatabaseSetup, RefusesProfileFieldsOfTheWrongKindOrRange) {
    claim("ann", annsSecret);
    // Each entry changes or adds one field of a valid profile. 2147483648 is one more than a
    // signed 32-bit integer holds, and 30 February has the right form but is no day.
    const std::vector<nlohmann::json> wrong{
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
        {{"userImgUrl", nlohmann::json::array()}},
        {{"TTL", "tomorrow"}},
        {{"TTL", "2020-99-99T99:99:99Z"}},
        {{"TTL", "2020-02-30T00:00:00Z"}},
        {{"TTL", nullptr}},
        {{"userId", "bob"}},
        {{"padding", std::string(16'400, ' ')}},
    };
    const std::string saving = "SELECT pellora.save_profile('ann', $1, $2)";
    for (const nlohmann::json& change : wrong) {
        nlohmann::json profile = nlohmann::json::parse(profileOf("ann", 1));
        profile.update(change);
        EXPECT_NE(asServer(saving, {annsSecret, profile.dump()}).error, "") << change;
    }
    EXPECT_EQ(database.document("UserProfile_Global", "ann"), nullptr);

    nlohmann::json longest = nlohmann::json::parse(profileOf("ann", 2147483647));
    longest.update({{"firstName", std::string(64, 'x')}, {"facebookId", nullptr}});
    EXPECT_EQ(asServer(saving, {annsSecret, longest.dump()}).error, "");
}

TEST_F(DatabaseSetup, DocumentsMadeByHandCannotBreakABoard) {
    // The owner writes past the checks of save_profile. Each big document carries some four
    // million characters of filler, which must not reach the board.
    database.ownerValue(R"(INSERT INTO pellora.documents
        SELECT 'UserProfile_Global', 'big' || n, jsonb_build_object('userId', 'big' || n, 'hideMe', -100,
            'installVersion', 1, 'maxScore', 1000 + n, 'firstName', repeat('x', 2000000), 'avatar', 3,
            'userImgUrl', repeat('y', 5000), 'country', 'Peru', 'junk', repeat('z', 2000000))
        FROM generate_series(1, 5) n)");
    // One score is far too large and the other is text, so both must stay off the board without
    // failing the insert or the query.
    database.ownerValue(R"(INSERT INTO pellora.documents VALUES
        ('UserProfile_Global', 'odd', '{"userId": "odd", "hideMe": -100, "installVersion": 1, "maxScore": 1e308}'),
        ('UserProfile_Global', 'text', '{"userId": "text", "hideMe": -100, "installVersion": 1, "maxScore": "9"}'))");

    const Reply board =
        asServer("SELECT * FROM pellora.top_players(NULL, NULL, NULL, NULL, NULL, false, 100)");
    ASSERT_EQ(board.error, "");
    ASSERT_EQ(board.rows.size(), 5);
    // The fifth has 1000 + 5 and leads. Its very long name and image address and the unknown field
    // are left out, and so is its id, as the asker is nobody.
    EXPECT_EQ(nlohmann::json::parse(board.rows[0][2].value()),
              (nlohmann::json{{"maxScore", 1005}, {"avatar", 3}, {"country", "Peru"}}));
}

TEST_F(DatabaseSetup, ARerunKeepsTheLoginsPassword) {
    // Reads the stored hash. With SCRAM a new salt goes into each one, so even setting the same
    // password again would show.
    const std::string hash = "SELECT rolpassword FROM pg_authid WHERE rolname = $1";
    const Value before = database.ownerValue(hash, {PostgresServer::login});
    ASSERT_TRUE(before);
    database.runSetup(database.ownerUrl(), "another-password");
    database.runSetup(database.ownerUrl(), std::nullopt);
    EXPECT_EQ(database.ownerValue(hash, {PostgresServer::login}), before);
    EXPECT_TRUE(Session(database.url()).connected());
}

/// Takes over a database that an earlier version made with its shared login, run by a superuser or by a
/// role that may only make roles.
class Takeover : public DatabaseSetup, public testing::WithParamInterface<bool> {};

TEST_P(Takeover, LeavesTheEarlierLoginNothing) {
    const bool bySuperuser = GetParam();
    database.ownerValue("CREATE ROLE player LOGIN PASSWORD 'players-password'");
    database.ownerValue("CREATE DATABASE game OWNER player");
    // Gives the old login a database to connect from at the end, when game itself refuses it.
    database.ownerValue("CREATE DATABASE other");
    const std::string player = database.urlOf("player", "players-password", "game");
    PostgresServer::valueAs(player, R"(CREATE TABLE public.documents (collection text COLLATE "C" NOT NULL,
        id text COLLATE "C" NOT NULL, body jsonb NOT NULL, PRIMARY KEY (collection, id)))");
    PostgresServer::valueAs(player, "INSERT INTO public.documents VALUES ('UserProfile_Global', 'old', $1)",
                            {profileOf("old", 70)});
    // The players' login of a later version, which the owner had granted rights of its own.
    database.ownerValue("CREATE ROLE reader LOGIN PASSWORD 'readers-password'");
    // Granted by player and not by the server's owner, so PostgreSQL records player as the grantor
    // of these rights.
    PostgresServer::valueAs(player, "GRANT SELECT, DELETE ON public.documents TO reader");
    PostgresServer::valueAs(player, "GRANT CONNECT, TEMPORARY ON DATABASE game TO reader");

    std::string runner = PostgresServer::owner;
    if (!bySuperuser) {
        runner = "admin";
        database.ownerValue("CREATE ROLE admin LOGIN CREATEROLE PASSWORD 'admin-password'");
    }
    const std::string runnerUrl =
        bySuperuser ? database.ownerUrl("game") : database.urlOf(runner, "admin-password", "game");
    database.runSetup(runnerUrl, PostgresServer::loginPassword);
    database.runSetup(runnerUrl, std::nullopt);

    EXPECT_EQ(database.ownerValue("SELECT pg_get_userbyid(datdba) FROM pg_database WHERE datname = 'game'"),
              runner);
    EXPECT_EQ(PostgresServer::valueAs(database.ownerUrl("game"),
                                      "SELECT schemaname || '.' || tableowner FROM pg_tables "
                                      "WHERE tablename = 'documents'"),
              "pellora." + runner);
    // PostgreSQL wants CREATEDB of a role that changes a database's owner, so the check is that
    // admin does not end up with it.
    EXPECT_EQ(database.ownerValue("SELECT rolcreatedb::text FROM pg_roles WHERE rolname = $1", {runner}),
              bySuperuser ? "true" : "false")
        << "The owner keeps the attributes it had";
    EXPECT_FALSE(Session(player).connected());
    EXPECT_FALSE(Session(database.urlOf("reader", "readers-password", "game")).connected());
    // Shared dependencies record both ownership and grants. Objects inside the database carry its
    // oid in dbid, and the database itself is found by objid.
    EXPECT_EQ(PostgresServer::valueAs(
                  database.ownerUrl("game"),
                  "SELECT count(*) FROM pg_shdepend d JOIN pg_roles r ON r.oid = d.refobjid "
                  "JOIN pg_database db ON db.datname = current_database() "
                  "WHERE r.rolname IN ('player', 'reader') AND (d.dbid = db.oid OR d.objid = db.oid)"),
              "0")
        << "Neither owns nor holds anything here";
    // Tried from another database, since none can be dropped from within. The old login is no
    // longer the owner, so it must fail.
    EXPECT_THROW(
        PostgresServer::valueAs(database.urlOf("player", "players-password", "other"), "DROP DATABASE game"),
        std::runtime_error);

    Session server(database.url("game"));
    EXPECT_EQ(server
                  .run("SELECT fields ->> 'maxScore' FROM pellora.top_players(NULL, NULL, NULL, NULL, NULL, "
                       "true, 100)")
                  .first(),
              "70");
    EXPECT_EQ(server.run("SELECT count(*) FROM public.documents").error, "42P01");
}

INSTANTIATE_TEST_SUITE_P(BySuperuserOrRoleMaker, Takeover, testing::Bool());

TEST_F(DatabaseSetup, RanksEqualAPlainCountOnEveryBoard) {
    // Scores on and around the edges of every span, on days and in countries of every size.
    const std::string crowd = R"(
        INSERT INTO pellora.documents (collection, id, body)
        SELECT 'UserProfile_Global', 'p' || n, jsonb_strip_nulls(jsonb_build_object(
            'userId', 'p' || n, 'firstName', 'p' || n,
            'country', (ARRAY['Peru', 'Chad', 'Fiji', NULL])[1 + (n % 4)],
            'installDt', to_char(timestamp '2026-11-01' + (n * 7919 % 40) * interval '1 day'
                                 + (n * 104729 % 86400) * interval '1 second', 'YYYY-MM-DD HH24:MI:SS'),
            'installVersion', CASE WHEN n % 10 <> 0 THEN 3 END,
            'hideMe', CASE WHEN n % 47 = 0 THEN 100 ELSE -100 END,
            'maxScore', (ARRAY[0, 1, 1023, 1024, 4095, 4096, 16383, 16384, 2147483647,
                               n * 7727 % 60000, n * 4391 % 60000])[1 + (n * 31 % 11)]))
        FROM generate_series(1, 4000) n)";
    database.ownerValue(crowd);
    // Each kind of change that moves a player between spans or boards.
    database.ownerValue(R"(UPDATE pellora.documents SET body = body || jsonb_build_object('maxScore',
        hashtext(id) & 65535) WHERE id LIKE '%3')");
    database.ownerValue(R"(UPDATE pellora.documents SET body = body || '{"hideMe": 1}' WHERE id LIKE '%11')");
    database.ownerValue(R"(UPDATE pellora.documents SET body = body || '{"country": "Chad",
        "installDt": "2026-11-20 00:00:00"}' WHERE id LIKE '%7')");
    database.ownerValue(R"(UPDATE pellora.documents SET body = body - 'installVersion' WHERE id LIKE '%9')");
    database.ownerValue("DELETE FROM pellora.documents WHERE id LIKE '%5'");

    std::vector<std::string> days;
    // Zero-padded dates sort as text in the order of time, which the swap below relies on.
    for (int day = 1; day <= 30; ++day) days.push_back(fmt::format("2026-11-{:02}", day));
    // A fixed seed gives the same samples on every run, so a failure can be repeated.
    std::mt19937 random(7);
    const auto pick = [&](const auto& choices) { return choices[random() % choices.size()]; };
    const std::vector<long long> scores{-1,    0,     1,     1023,  1024,       4095,      4096,
                                        16383, 16384, 30000, 59999, 2147483646, 2147483647};
    const std::vector<Value> countries{std::nullopt, "Peru", "Chad", "Nowhere"};

    const auto check = [&](int samples) {
        for (int sample = 0; sample < samples; ++sample) {
            const std::string above =
                std::to_string(random() % 2 ? pick(scores) : static_cast<long long>(random() % 70000));
            // A league board has a period and no country; the others have no period, and at times
            // a country.
            const bool league = random() % 2;
            std::string first = pick(days), last = pick(days);
            if (first > last) std::swap(first, last);
            // About a third of the bounds fall within a day. On a single day, 13:30 to 06:00 is a
            // range that holds nobody, and both counts must give 0.
            const Value from =
                league ? Value(first + (random() % 3 ? " 00:00:00" : " 13:30:00")) : std::nullopt;
            const Value until =
                league ? Value(last + (random() % 3 ? " 23:59:59" : " 06:00:00")) : std::nullopt;
            const Value country = league ? std::nullopt : pick(countries);
            const std::string versioned = random() % 2 ? "true" : "false";
            const Parameters board{above, country, from, until, versioned};

            const Value counted = asServer("SELECT pellora.players_above($1, $2, $3, $4, $5)", board).first();
            // The owner's query gets empty texts for absent bounds, and its nullif turns them back
            // into NULL.
            const std::vector<std::string> values{above, country.value_or(""), from.value_or(""),
                                                  until.value_or(""), versioned};
            const std::string members =
                "FROM pellora.documents WHERE shown AND score IS NOT NULL AND (nullif($2, '') IS NULL OR "
                "country = $2) AND (nullif($3, '') IS NULL OR installed >= $3) AND (nullif($4, '') IS NULL "
                "OR "
                "installed <= $4) AND (NOT $5::boolean OR versioned)";
            const std::string described = fmt::format("{} {} {} {} {}", above, country.value_or("-"),
                                                      from.value_or("-"), until.value_or("-"), versioned);
            // A fatal failure leaves the lambda only, ending this round of samples but not the
            // test.
            ASSERT_EQ(counted,
                      database.ownerValue("SELECT count(*) " + members + " AND score > $1::bigint", values))
                << described;
            if (!league) continue;
            // Joins the scores in the order the function gives them, so a wrong order fails as
            // well as a wrong score. Ties need no care, as equal scores read the same.
            const Value best = asServer(
                                   "SELECT string_agg(fields ->> 'maxScore', ',') "
                                   "FROM pellora.top_players(NULL, NULL, $1, $2, $3, $4::boolean, 100)",
                                   {country, from, until, versioned})
                                   .first();
            // The statement gets all the values but has no other use for the first. PostgreSQL
            // cannot infer the type of a parameter that nothing mentions, hence the condition on
            // $1, which always holds.
            EXPECT_EQ(best, database.ownerValue(
                                "SELECT string_agg(score::text, ',') FROM (SELECT score " + members +
                                    " AND $1::text IS NOT NULL ORDER BY score DESC, id DESC LIMIT 100) best",
                                values))
                << described;
        }
    };
    check(300);
    // Running the set-up again on filled tables must keep the ranks right, with no player lost or
    // counted twice.
    database.runSetup();
    check(50);
}

}  // namespace
}  // namespace pellora
