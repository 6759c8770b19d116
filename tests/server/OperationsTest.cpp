#include <future>
#include <string>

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
    EXPECT_EQ(read.body["profile"]["firstName"], "Ann ann");

    // The id is now ann's: another secret neither reads nor changes it.
    const Player thief{"ann", std::string(40, 't')};
    EXPECT_EQ(post(server.url(), "profile/read", thief.proof()).status, 401);
    EXPECT_EQ(post(server.url(), "profile/save", thief.profile(9)).status, 401);
    EXPECT_EQ(post(server.url(), "profile/delete", thief.proof()).status, 401);

    EXPECT_EQ(post(server.url(), "profile/delete", ann.proof()).body, json::object());
    EXPECT_EQ(post(server.url(), "profile/read", ann.proof()).body, json({{"profile", nullptr}}));
}

TEST(Operations, BoardsShowHandlesBestFirstAndMarkOnlyTheAskersRow) {
    GameServer server;
    const Player ann{"ann"}, bob{"bob"}, cat{"cat"};
    ASSERT_EQ(post(server.url(), "profile/save", ann.profile(500)).status, 200);
    ASSERT_EQ(post(server.url(), "profile/save", bob.profile(900, {{"country", "Peru"}})).status, 200);
    ASSERT_EQ(post(server.url(), "profile/save", cat.profile(2000, {{"hideMe", 100}})).status, 200);

    const Reply board = post(server.url(), "board", ann.with({{"versioned", true}, {"limit", 10}}));
    ASSERT_EQ(board.status, 200);
    const json& rows = board.body["rows"];
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]["fields"]["maxScore"], 900);
    EXPECT_FALSE(rows[0].contains("mine"));
    EXPECT_FALSE(rows[0]["fields"].contains("userId"));
    EXPECT_EQ(rows[1]["mine"], true);
    EXPECT_EQ(rows[1]["fields"]["userId"], "ann");
    for (const json& row : rows) {
        const std::string handle = row["handle"].get<std::string>();
        EXPECT_EQ(handle.size(), 32u);
        EXPECT_EQ(handle.find_first_not_of("0123456789abcdef"), std::string::npos) << handle;
    }
    EXPECT_NE(rows[0]["handle"], rows[1]["handle"]);

    // Without a proof, nobody's row is marked; a handle is the same on every board.
    const Reply open = post(server.url(), "board", {{"versioned", true}, {"limit", 1}});
    ASSERT_EQ(open.body["rows"].size(), 1u);
    EXPECT_EQ(open.body["rows"][0], json({{"handle", rows[0]["handle"]}, {"fields", rows[0]["fields"]}}));
    const Reply country =
        post(server.url(), "board", {{"versioned", true}, {"limit", 5}, {"country", "Chile"}});
    ASSERT_EQ(country.body["rows"].size(), 1u);
    EXPECT_EQ(country.body["rows"][0]["handle"], rows[1]["handle"]);

    // A wrong secret is refused even where a proof is optional.
    EXPECT_EQ(post(server.url(), "board",
                   Player{"ann", std::string(40, 'x')}.with({{"versioned", true}, {"limit", 5}}))
                  .status,
              401);

    struct Rank {
        json request;
        int count;
    };
    const std::vector<Rank> ranks{
        {{{"above", 500}, {"versioned", true}}, 1},
        {{{"above", 0}, {"versioned", false}}, 2},
        {{{"above", 0}, {"versioned", true}, {"country", "Chile"}}, 1},
        {{{"above", 0},
          {"versioned", true},
          {"from", "2026-12-01 00:00:00"},
          {"until", "2026-12-01 23:59:59"}},
         2},
        {{{"above", 0},
          {"versioned", true},
          {"from", "2026-11-02 00:00:00"},
          {"until", "2026-12-03 23:59:59"}},
         2},
        {{{"above", 0},
          {"versioned", true},
          {"from", "2026-12-02 00:00:00"},
          {"until", "2027-01-02 23:59:59"}},
         0},
        {{{"above", -9000000000}, {"versioned", true}}, 2},
    };
    for (const Rank& each : ranks) {
        const Reply rank = post(server.url(), "rank", each.request);
        EXPECT_EQ(rank.status, 200) << each.request;
        EXPECT_EQ(rank.body, json({{"count", each.count}})) << each.request;
    }
}

TEST(Operations, AGiftIsTakenOnceEvenByTwoCopiesAtOnce) {
    GameServer server;
    const Player ann{"ann"};
    EXPECT_EQ(post(server.url(), "gift/read", ann.proof()).body, json({{"gift", nullptr}}));

    const json gift{
        {"coins", 500}, {"maxExp", -100}, {"isAdFree", 100}, {"gameRestore", -100}, {"score", -100}};
    server.database().ownerValue(
        "INSERT INTO pellora.documents (collection, id, body) VALUES ('UserDataRestore', 'ann', $1::jsonb)",
        {gift.dump()});
    ASSERT_EQ(post(server.url(), "gift/read", ann.proof()).body, json({{"gift", gift}}));

    json other = gift;
    other["coins"] = 5000;
    EXPECT_EQ(post(server.url(), "gift/take", ann.with({{"gift", other}})).body, json({{"taken", false}}));

    std::vector<std::future<Reply>> takers;
    for (int i = 0; i < 8; ++i) {
        takers.push_back(std::async(std::launch::async, [&] {
            return post(server.url(), "gift/take", ann.with({{"gift", gift}}));
        }));
    }
    int taken = 0;
    for (auto& each : takers) {
        const Reply reply = each.get();
        EXPECT_EQ(reply.status, 200);
        taken += reply.body["taken"] == true;
    }
    EXPECT_EQ(taken, 1);
    EXPECT_EQ(post(server.url(), "gift/read", ann.proof()).body["gift"]["coins"], -100);
}

TEST(Operations, PurchasesAndFeedbackAreKeptForTheirPlayer) {
    GameServer server;
    const Player ann{"ann"};
    const json record{{"userId", "ann"}, {"productId", "gems_100"}, {"price", "0.99"}};
    EXPECT_EQ(post(server.url(), "purchase/add", ann.with({{"id", "order-1"}, {"record", record}})).status,
              200);
    json another = record;
    another["userId"] = "bob";
    EXPECT_EQ(post(server.url(), "purchase/add", ann.with({{"id", "order-2"}, {"record", another}})).status,
              400);
    EXPECT_EQ(post(server.url(), "feedback/save", ann.with({{"feedback", {{"text", "Lovely sand"}}}})).status,
              200);

    EXPECT_EQ(server.database().document("UserIAP", "order-1")["productId"], "gems_100");
    EXPECT_TRUE(server.database().document("UserIAP", "order-2").is_null());
    EXPECT_EQ(server.database().document("UserFeedback", "ann")["text"], "Lovely sand");
}

}  // namespace
}  // namespace pellora
