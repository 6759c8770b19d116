/*
 * Checks the server's request budgets by sending short sequences of requests and comparing each
 * status. Each sequence runs against a server whose config sets a single small budget, so a 429
 * can be put down to that one. The X-Real-IP header plays the part of the player's address, which
 * lets one test process act as several; the last test checks when that header counts.
 */
#include <gtest/gtest.h>

#include "server/Requests.h"

namespace pellora {
namespace {

using nlohmann::json;

// For ("writesPerPlayer", 2) this gives {"limits": {"writesPerPlayer": {"count": 2, "seconds":
// 3600}}}. The hour is far longer than the steps take.
json budget(const std::string& name, int count) {
    return {{"limits", {{name, {{"count", count}, {"seconds", 3600}}}}}};
}

const Player ann{"ann"}, bob{"bob"}, cat{"cat"}, dan{"dan"};
// The same id with another secret, which the server answers with 401.
Player wrong(const Player& player) {
    return {player.id, std::string(40, 'w')};
}

struct Step {
    Player player;
    std::string operation;
    int status;
    /// The proxy's word for the player's address.
    std::string address = "198.51.100.1";
};

struct Budget {
    const char* name;
    int count;
    std::vector<Step> steps;
};

// Puts a read by each player in front, so that their ids are known before the steps under test.
// The reads come from an address that no other step uses, so they spend nothing of the budgets
// counted by address. Failure messages count them too: step 4 is the first one listed.
std::vector<Step> claimed(std::vector<Step> steps) {
    for (const Player& each : {ann, bob, cat, dan})
        steps.insert(steps.begin(), {each, "profile/read", 200, "192.0.2.9"});
    return steps;
}

// Each sequence spends a budget, meets the refusal, and then shows who is still served. With two
// new ids per address, ann and bob use them up and cat gets 429, while ann, already known, can
// still save and cat gets in from another address.
TEST(Budgets, EachBudgetRefusesOnceItIsSpentAndOnlyFromWhomSpentIt) {
    const std::vector<Budget> budgets{
        {"newIdsPerAddress",
         2,
         {{ann, "profile/read", 200},
          {bob, "profile/save", 200},
          {cat, "profile/save", 429},
          {ann, "profile/save", 200},
          {cat, "profile/read", 200, "198.51.100.2"}}},
        {"writesPerPlayer", 2,
         claimed({{ann, "profile/save", 200},
                  {ann, "feedback/save", 200},
                  {ann, "profile/save", 429},
                  {ann, "profile/read", 200},
                  {bob, "profile/save", 200}})},
        {"writesPerAddress", 3,
         claimed({{ann, "profile/save", 200},
                  {bob, "profile/save", 200},
                  {cat, "profile/save", 200},
                  {dan, "profile/save", 429},
                  {dan, "profile/read", 200},
                  {dan, "profile/save", 200, "198.51.100.2"}})},
        {"wrongSecretsPerPlayer", 2,
         claimed({{wrong(ann), "profile/read", 401},
                  {wrong(ann), "profile/read", 401, "198.51.100.2"},
                  {ann, "profile/read", 429, "198.51.100.3"},
                  {bob, "profile/read", 200}})},
        {"wrongSecretsPerAddress", 2,
         claimed({{wrong(ann), "profile/read", 401},
                  {wrong(bob), "board", 401},
                  {cat, "profile/read", 429},
                  {cat, "profile/read", 200, "198.51.100.2"}})},
    };
    for (const Budget& each : budgets) {
        GameServer server({.config = budget(each.name, each.count)});
        for (std::size_t i = 0; i < each.steps.size(); ++i) {
            const Step& step = each.steps[i];
            // The proof alone is enough for a read; the other operations replace it with a body of
            // their own.
            json body = step.player.proof();
            if (step.operation == "profile/save") body = step.player.profile(100);
            if (step.operation == "feedback/save") body = step.player.with({{"feedback", json::object()}});
            if (step.operation == "board") body = step.player.with({{"versioned", true}, {"limit", 5}});
            const Reply reply = post(server.url(), step.operation, body, {{"X-Real-IP", step.address}});
            EXPECT_EQ(reply.status, step.status) << each.name << ", step " << i;
            if (step.status == 429) {
                // A refusal must say how long to wait. stoi() throws on an empty header, which
                // fails the test as well.
                EXPECT_GT(std::stoi(reply.retryAfter), 0) << each.name;
            }
        }
    }
}

TEST(Budgets, OnlyATrustedProxyNamesThePlayersAddress) {
    // With room for one new id, bob's status tells whose address was counted: had his header been
    // believed, he would come from a fresh address and get 200.
    json config = budget("newIdsPerAddress", 1);
    config["trustedProxies"] = {"192.0.2.1"};
    GameServer server({.config = config});
    EXPECT_EQ(post(server.url(), "profile/read", ann.proof(), {{"X-Real-IP", "198.51.100.1"}}).status, 200);
    // The header from an untrusted peer is ignored: the same address, already spent.
    EXPECT_EQ(post(server.url(), "profile/read", bob.proof(), {{"X-Real-IP", "198.51.100.2"}}).status, 429);
}

}  // namespace
}  // namespace pellora
