#include <gtest/gtest.h>

#include "server/Requests.h"

namespace pellora {
namespace {

using nlohmann::json;

TEST(Operations, APlayerSavesReadsAndDeletesItsProfile) {
    GameServer server;
    const Player ann{"ann"};
    ASSERT_EQ(post(server.url(), "profile/save", ann.profile(500)).status, 200);

    const Reply read = post(server.url(), "profile/read", ann.proof());
    ASSERT_EQ(read.status, 200);
    EXPECT_EQ(read.body["profile"]["maxScore"], 500);

    EXPECT_EQ(post(server.url(), "profile/delete", ann.proof()).status, 200);
    EXPECT_EQ(post(server.url(), "profile/read", ann.proof()).body, json({{"profile", nullptr}}));
}

}  // namespace
}  // namespace pellora
