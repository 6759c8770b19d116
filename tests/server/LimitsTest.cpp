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
