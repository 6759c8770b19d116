/*
 * Runs real server processes and judges them from outside, by HTTP statuses, exit codes and log
 * text. Apart from the configuration cases, which use GameServer::runOnce, a test builds its own
 * GameServer, saves a profile and then disturbs something around the process: a signal, a table
 * lock, a stopped database or a paused replica. The save comes first because later reads have to
 * present the same player's proof. Its status is checked with ASSERT_EQ, since nothing after it
 * would mean much if it failed.
 */
#include <future>

#include <gtest/gtest.h>

#include "server/Requests.h"

namespace pellora {
namespace {

using nlohmann::json;

TEST(Running, ABadConfigurationEndsTheStartWithOneLine) {
    struct Case {
        const char* name;
        std::string config;
        // A fragment that the error line has to contain, so the rest of the wording can change
        // without breaking the case.
        std::string said;
    };
    const std::vector<Case> cases{
        {"not JSON", "{", "not JSON"},
        {"not an object", "[]", "one JSON object"},
        {"no database", R"({"port": 0})", "database"},
        {"an unknown key", R"({"database": "dbname=x", "poolsize": 5})", "poolsize"},
        {"a pool too large", R"({"database": "dbname=x", "poolSize": 21})", "poolSize"},
        {"a password in the connection string", R"({"database": "dbname=x password=hunter2-secret"})",
         "password"},
        {"a bad budget",
         R"({"database": "dbname=x", "limits": {"writesPerPlayer": {"count": 0, "seconds": 60}}})",
         "writesPerPlayer"},
        {"a host name to listen on", R"({"database": "dbname=x", "listenAddress": "localhost"})",
         "listenAddress"},
    };
    for (const Case& each : cases) {
        const auto [status, errors] = GameServer::runOnce(each.config);
        EXPECT_EQ(status, 1) << each.name;
        // Counting line breaks catches both a silent exit (0) and a message that spills over
        // several lines (2 or more).
        EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << each.name << ": " << errors;
        EXPECT_NE(errors.find(each.said), std::string::npos) << each.name << ": " << errors;
        // The password case puts hunter2-secret in its connection string. The message has to name
        // the problem without echoing the configured value.
        EXPECT_EQ(errors.find("hunter2"), std::string::npos) << errors;
    }
}

TEST(Running, SigtermFinishesTheRequestsUnderWayAndExitsCleanly) {
    // The deadline must outlast the wait under the lock below. With a short one the held read
    // would end as 504 instead of 200.
    GameServer server({.config = {{"requestDeadlineMs", 5000}}});
    const Player ann{"ann"};
    ASSERT_EQ(post(server.url(), "profile/save", ann.profile(5)).status, 200);
    std::future<Reply> underWay;
    {
        // The lock keeps the read waiting inside the database, so it is certain to be unfinished
        // when the signal arrives. The block must close before underWay.get(), because the read
        // can't succeed while the lock is held.
        const TableLock lock(server.database());
        underWay =
            std::async(std::launch::async, [&] { return post(server.url(), "profile/read", ann.proof()); });
        // An active database session shows that the request has got through the server to the
        // database. A signal sent earlier could arrive before the server had accepted the request
        // at all.
        while (serverSessions(server.database(), "active") < 1)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        kill(server.pid(), SIGTERM);
        // Gives the server time to act on the signal. The lock still holds the first read, so the
        // process can't have ended for lack of work, and the status 0 below comes from a closed
        // listener.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        // No longer listening.
        EXPECT_EQ(post(server.url(), "profile/read", ann.proof()).status, 0);
    }
    EXPECT_EQ(underWay.get().status, 200);
    EXPECT_EQ(server.stop(), 0);
}

TEST(Running, NoSecretReachesALogWhenRequestsFail) {
    // The request deadline (300 ms) is far below the lock timeout (10 s), so the locked read
    // further down is ended by the deadline and answers 504.
    GameServer server({.config = {{"requestDeadlineMs", 300}, {"lockTimeoutMs", 10000}}});
    // A login that asks for its parameters in the log when a statement fails.
    server.database().ownerValue(
        fmt::format("ALTER ROLE {} SET log_parameter_max_length_on_error = -1", PostgresServer::login));
    // The readable start of each secret is what the searches at the end look for, so a log that
    // cut the long value short would still be caught.
    const Player ann{"ann", "ann-secret-" + std::string(30, 'q')};
    ASSERT_EQ(post(server.url(), "profile/save", ann.profile(5)).status, 200);

    // The same id with a different secret: the read must fail on the proof, and neither secret may
    // be logged on the way.
    const Player thief{"ann", "thief-secret-" + std::string(30, 'z')};
    EXPECT_EQ(post(server.url(), "profile/read", thief.proof()).status, 401);
    EXPECT_EQ(post(server.url(), "profile/save", ann.profile(5, {{"maxScore", "lots"}})).status, 400);
    EXPECT_EQ(
        post(server.url(), "purchase/add", ann.with({{"id", "x"}, {"record", {{"userId", "bob"}}}})).status,
        400);
    {
        const TableLock lock(server.database());
        EXPECT_EQ(post(server.url(), "profile/read", ann.proof()).status, 504);
    }
    // Each kind of failure is told once, without the request.
    EXPECT_NE(server.log().find("answered 504"), std::string::npos) << server.log();
    // Both logs are joined because a secret could leak from either side: from the server's own
    // messages or from the statement parameters that PostgreSQL was told to log.
    const std::string logs = server.log() + databaseLog(server.database());
    // Proves that a statement really failed in the database. Without an error there, the parameter
    // logging would never have been put to the test and the searches below would pass for nothing.
    EXPECT_NE(databaseLog(server.database()).find("ERROR"), std::string::npos);
    EXPECT_EQ(logs.find("ann-secret"), std::string::npos) << logs;
    EXPECT_EQ(logs.find("thief-secret"), std::string::npos) << logs;
}

TEST(Running, SeveralProcessesShareOnlyTheDatabase) {
    GameServer server({.processes = 2});
    const Player ann{"ann"};
    ASSERT_EQ(post(server.url(0), "profile/save", ann.profile(800)).status, 200);
    // Process 0 took the save and process 1 answers the read, so the 800 must have travelled
    // through the database.
    EXPECT_EQ(post(server.url(1), "profile/read", ann.proof()).body["profile"]["maxScore"], 800);
    // Process 1 also refuses a wrong secret for a player it never saw being saved, so the check
    // can't rest on the memory of process 0.
    EXPECT_EQ(post(server.url(1), "profile/read", Player{"ann", std::string(40, 'x')}.proof()).status, 401);
}

TEST(Running, TheServerConnectsAfreshWhenTheDatabaseComesBack) {
    // The small pool matters for the loop below: four reads against two connections give a
    // connection broken by the stop a chance to show itself.
    GameServer server({.config = {{"poolSize", 2}}});
    const Player ann{"ann"};
    ASSERT_EQ(post(server.url(), "profile/save", ann.profile(800)).status, 200);
    server.database().stop();
    EXPECT_EQ(post(server.url(), "profile/read", ann.proof()).status, 500);
    server.database().start();
    // The very first read after the restart must already succeed; a client is not expected to try
    // again.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(post(server.url(), "profile/read", ann.proof()).status, 200) << i;
    EXPECT_NE(server.log().find("database-connect"), std::string::npos);
}

TEST(Running, BoardsAreReadFromTheReplicaWhileItAnswers) {
    GameServer server({.replica = true});
    const Player ann{"ann"}, bob{"bob"};
    ASSERT_EQ(post(server.url(), "profile/save", ann.profile(800)).status, 200);
    // Replication lags behind the save, so without this wait the first board could come back
    // without ann's row.
    server.database().waitForReplica(server.replica());
    const json board{{"versioned", true}, {"limit", 5}};
    // Asks how many players score above 0: one while the replica knows just ann, two once bob
    // counts as well.
    const json rank{{"above", 0}, {"versioned", true}};
    EXPECT_EQ(post(server.url(), "board", board).body["rows"].size(), 1u);

    // While the replica stands still, what is written since is not on its boards.
    server.replica().ownerValue("SELECT pg_wal_replay_pause()");
    // The save goes to the primary while replay is paused. The board and the rank still show one
    // player, yet bob's own profile reads 900, so profile reads don't come from the replica.
    ASSERT_EQ(post(server.url(), "profile/save", bob.profile(900)).status, 200);
    EXPECT_EQ(post(server.url(), "board", board).body["rows"].size(), 1u);
    EXPECT_EQ(post(server.url(), "rank", rank).body["count"], 1);
    EXPECT_EQ(post(server.url(), "profile/read", bob.proof()).body["profile"]["maxScore"], 900);

    // Without the replica, the primary answers.
    server.replica().stop();
    EXPECT_EQ(post(server.url(), "board", board).body["rows"].size(), 2u);
    EXPECT_EQ(post(server.url(), "rank", rank).body["count"], 2);
}

}  // namespace
}  // namespace pellora
