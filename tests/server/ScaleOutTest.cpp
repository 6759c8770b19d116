// Past one server process: several behind one nginx.
#include <set>

#include <gtest/gtest.h>

#include "server/Requests.h"
#include "support/Nginx.h"
#include "support/Visitor.h"

namespace pellora {
namespace {

using nlohmann::json;

json parsed(const Visitor::Answer& answer) {
    return json::parse(answer.body, nullptr, false);
}

/// The best score on the player's own row of the global board, or null when the board shows no such row.
json ownScore(Visitor& visitor, const Player& player) {
    const json board =
        parsed(visitor.post("/v1/board", player.with({{"versioned", false}, {"limit", 100}}).dump()));
    for (const json& row : board.value("rows", json::array())) {
        if (row.value("mine", false)) return row["fields"]["maxScore"];
    }
    return nullptr;
}

/// The server processes that nginx sent requests to, as its access log names them.
std::set<std::string> upstreamsInLog(const Nginx& nginx) {
    std::set<std::string> found;
    std::istringstream log(nginx.accessLog());
    for (std::string line; std::getline(log, line);) {
        const size_t at = line.find(" 127.0.0.1:");
        if (at != std::string::npos) found.insert(line.substr(at + 1, line.find(' ', at + 1) - at - 1));
    }
    return found;
}

TEST(ScaleOut, ServerProcessesBehindOneNginxShareNothingButTheDatabase) {
    GameServer servers({.processes = 2});
    Nginx nginx({servers.port(0), servers.port(1)});
    Visitor visitor("127.0.7.1", nginx.port(), nginx.certificate());
    const Player ann{"ann"};

    // Each write and read may go to either process: every one sees what another wrote.
    for (int score = 1; score <= 6; ++score) {
        ASSERT_EQ(visitor.post("/v1/profile/save", ann.profile(score).dump()).status, 200);
        const json read = parsed(visitor.post("/v1/profile/read", ann.proof().dump()));
        EXPECT_EQ(read["profile"]["maxScore"], score);
        EXPECT_EQ(ownScore(visitor, ann), score);
    }
    EXPECT_EQ(upstreamsInLog(nginx), (std::set<std::string>{fmt::format("127.0.0.1:{}", servers.port(0)),
                                                            fmt::format("127.0.0.1:{}", servers.port(1))}));

    // One process ends: nginx passes its share to the other, and the player notices nothing.
    EXPECT_EQ(servers.stop(0), 0);
    for (int request = 0; request < 4; ++request) {
        const Visitor::Answer read = visitor.post("/v1/profile/read", ann.proof().dump());
        ASSERT_EQ(read.status, 200) << read.body;
        EXPECT_EQ(parsed(read)["profile"]["maxScore"], 6);
    }
}

}  // namespace
}  // namespace pellora
