#include <atomic>
#include <future>

#include <gtest/gtest.h>

#include "server/Requests.h"

namespace pellora {
namespace {

using nlohmann::json;

TEST(Limits, AFullQueueIsRefusedAtOnceWhileTheDatabaseIsBusy) {
    GameServer server({.config = {{"poolSize", 1}, {"queueLength", 1}, {"requestDeadlineMs", 3000}}});
    std::vector<std::future<Reply>> waiting;
    {
        const TableLock lock(server.database());
        for (int i = 0; i < 2; ++i) {
            waiting.push_back(std::async(std::launch::async, [&, i] {
                return post(server.url(), "profile/read", Player{"p" + std::to_string(i)}.proof());
            }));
        }
        // Both are with the server: one at the database, one in the queue.
        while (serverSessions(server.database(), "active") < 1)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::this_thread::sleep_for(std::chrono::milliseconds(200));

        const Reply refused = post(server.url(), "profile/read", Player{"late"}.proof());
        EXPECT_EQ(refused.status, 503);
        EXPECT_EQ(refused.retryAfter, "1");
    }
    for (auto& each : waiting) EXPECT_EQ(each.get().status, 200);
}

/// Long enough for a request sent on another thread to reach the server's queue, also on a busy machine.
void settle() {
    std::this_thread::sleep_for(std::chrono::seconds(1));
}

/// Reads a player's profile from `address`, as nginx passes it on, on a thread of its own.
std::future<Reply> readFrom(const GameServer& server, const std::string& address, const std::string& id) {
    return std::async(std::launch::async, [&server, address, id] {
        return post(server.url(), "profile/read", Player{id}.proof(), {{"X-Real-IP", address}});
    });
}

/// Options of a server that lets each address `share` requests an hour within its fair share, and whose
/// requests wait out a locked table rather than give up.
GameServer::Options fairShare(json config, int share = 1) {
    config.update({{"requestDeadlineMs", 8000},
                   {"lockTimeoutMs", 20000},
                   {"limits", {{"fairSharePerAddress", {{"count", share}, {"seconds", 3600}}}}}});
    return {.config = std::move(config)};
}

/// A request of 203.0.113.1, within its share, that holds a connection while the table is locked.
std::future<Reply> holdAConnection(GameServer& server) {
    std::future<Reply> held = readFrom(server, "203.0.113.1", "busy-1");
    while (serverSessions(server.database(), "active") < 1)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return held;
}

/// Which of two first reads was served first. Each id is claimed when its request is served, each claim in a
/// transaction of its own, so the claims' order is the order of service, which no client thread can reorder.
std::string servedFirst(GameServer& server, const std::string& one, const std::string& other) {
    return server.database()
        .ownerValue(
            "SELECT user_id FROM pellora.players WHERE user_id IN ($1, $2) "
            "ORDER BY xmin::text::bigint LIMIT 1",
            {one, other})
        .value_or("neither");
}

TEST(Limits, AnAddressBeyondItsFairShareWaitsBehindOthersAndMakesWayWhenTheQueueIsFull) {
    GameServer server(fairShare({{"poolSize", 1}, {"queueLength", 2}}));
    std::future<Reply> first, surplus, second, third;
    {
        const TableLock lock(server.database());
        first = holdAConnection(server);
        surplus = readFrom(server, "203.0.113.1", "busy-2");
        settle();
        second = readFrom(server, "203.0.113.2", "other");
        settle();
        // The queue holds the surplus and the second: the third takes the surplus's place.
        third = readFrom(server, "203.0.113.3", "third");
        settle();
        const Reply refused = readFrom(server, "203.0.113.1", "busy-3").get();
        EXPECT_EQ(refused.status, 503);
        EXPECT_EQ(refused.retryAfter, "1");
        EXPECT_EQ(surplus.get().status, 503);
    }
    EXPECT_EQ(first.get().status, 200);
    EXPECT_EQ(second.get().status, 200);
    EXPECT_EQ(third.get().status, 200);
}

TEST(Limits, AnAddressWithinItsFairShareIsServedBeforeTheSurplusOfAnother) {
    GameServer server(fairShare({{"poolSize", 1}}));
    std::future<Reply> first, surplus, other;
    {
        const TableLock lock(server.database());
        first = holdAConnection(server);
        surplus = readFrom(server, "203.0.113.1", "busy-2");
        settle();
        other = readFrom(server, "203.0.113.2", "other");
        settle();
    }
    EXPECT_EQ(first.get().status, 200);
    EXPECT_EQ(surplus.get().status, 200);
    EXPECT_EQ(other.get().status, 200);
    EXPECT_EQ(servedFirst(server, "busy-2", "other"), "other");
}

TEST(Limits, WithinTheShareAnAddressThatHasSpentLessGoesFirstAndKeepsItsPlaceInAFullQueue) {
    GameServer server(fairShare({{"poolSize", 1}, {"queueLength", 2}}, 3));
    std::future<Reply> first, second, third, other;
    {
        const TableLock lock(server.database());
        first = holdAConnection(server);
        second = readFrom(server, "203.0.113.1", "busy-2");
        settle();
        third = readFrom(server, "203.0.113.1", "busy-3");
        settle();
        // The queue is full; an address that has asked nothing yet takes the place of the one that asked
        // most.
        other = readFrom(server, "203.0.113.2", "other");
        settle();
        EXPECT_EQ(third.get().status, 503);
    }
    EXPECT_EQ(first.get().status, 200);
    EXPECT_EQ(second.get().status, 200);
    EXPECT_EQ(other.get().status, 200);
    EXPECT_EQ(servedFirst(server, "busy-2", "other"), "other");
}

TEST(Limits, OnlyTheSurplusConnectionsServeWhatAnAddressAsksBeyondItsShare) {
    GameServer server(fairShare({{"poolSize", 3}, {"surplusConnections", 1}}));
    const auto activeAfterAWhile = [&] {
        settle();
        return serverSessions(server.database(), "active");
    };
    std::vector<std::future<Reply>> replies;
    {
        const TableLock lock(server.database());
        replies.push_back(readFrom(server, "203.0.113.1", "within"));
        replies.push_back(readFrom(server, "203.0.113.1", "beyond-1"));
        EXPECT_EQ(activeAfterAWhile(), 2);
        // A third connection is free, but not for the surplus.
        replies.push_back(readFrom(server, "203.0.113.1", "beyond-2"));
        EXPECT_EQ(activeAfterAWhile(), 2);
        replies.push_back(readFrom(server, "203.0.113.2", "other"));
        EXPECT_EQ(activeAfterAWhile(), 3);
    }
    for (auto& each : replies) EXPECT_EQ(each.get().status, 200);
}

TEST(Limits, ARequestPastItsDeadlineIsCancelledInTheDatabase) {
    GameServer server({.config = {{"requestDeadlineMs", 400}, {"lockTimeoutMs", 20000}}});
    ASSERT_EQ(post(server.url(), "profile/save", Player{"ann"}.profile(10)).status, 200);
    {
        const TableLock lock(server.database());
        const Reply late = post(server.url(), "profile/read", Player{"ann"}.proof());
        EXPECT_EQ(late.status, 504);
        EXPECT_EQ(serverSessions(server.database(), "active"), 0);
    }
    // The connection that was cancelled serves the next request.
    EXPECT_EQ(post(server.url(), "profile/read", Player{"ann"}.proof()).status, 200);
}

TEST(Limits, ThePoolNeverOpensMoreConnectionsThanItsSize) {
    GameServer server({.config = {{"poolSize", 3}, {"queueLength", 1000}}});
    std::atomic<bool> done = false;
    std::atomic<int> failures = 0;
    std::vector<std::thread> players;
    for (int i = 0; i < 24; ++i) {
        players.emplace_back([&, i] {
            const Player player{"crowd" + std::to_string(i)};
            for (int round = 0; round < 20; ++round) {
                if (post(server.url(), "profile/save", player.profile(round)).status != 200) ++failures;
            }
        });
    }
    int most = 0;
    std::thread watcher([&] {
        while (!done) most = std::max(most, serverSessions(server.database()));
    });
    for (std::thread& player : players) player.join();
    done = true;
    watcher.join();
    EXPECT_EQ(failures, 0);
    EXPECT_GT(most, 0);
    EXPECT_LE(most, 3);
}

}  // namespace
}  // namespace pellora
