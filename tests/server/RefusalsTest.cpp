#include <gtest/gtest.h>

#include "server/Requests.h"

namespace pellora {
namespace {

using nlohmann::json;

std::string nested(int depth) {
    return std::string(depth - 1, '[') + "{}" + std::string(depth - 1, ']');
}

struct BadRequest {
    const char* name;
    std::string operation;
    std::string body;
    int status;
    std::string method = "POST";
};

TEST(Refusals, BadRequestsAreRefusedAndChangeNothing) {
    GameServer server;
    const Player ann{"ann"};
    ASSERT_EQ(post(server.url(), "profile/save", ann.profile(700)).status, 200);
    const std::string proof = ann.proof().dump().substr(1);  // `"player":...,"secret":...}`
    const std::string secret = "\"secret\":\"" + ann.secret + "\"";

    const std::vector<BadRequest> cases{
        {"unknown operation", "profile/steal", "{" + proof, 404},
        {"wrong method", "profile/read", "", 405, "GET"},
        {"not an object", "profile/read", "[" + ann.proof().dump() + "]", 400},
        {"not JSON", "profile/read", "{\"player\": \"ann\",", 400},
        {"two values", "profile/read", ann.proof().dump() + " {}", 400},
        {"invalid UTF-8", "profile/save",
         "{\"profile\":{\"userId\":\"ann\",\"firstName\":\"\xC3\x28\"}," + proof, 400},
        {"a lone surrogate", "profile/save",
         "{\"profile\":{\"userId\":\"ann\",\"firstName\":\"\\ud800\"}," + proof, 400},
        {"NaN", "profile/save", "{\"profile\":{\"userId\":\"ann\",\"maxScore\":NaN}," + proof, 400},
        {"Infinity", "profile/save", "{\"profile\":{\"userId\":\"ann\",\"maxScore\":Infinity}," + proof, 400},
        {"a number too large", "profile/save",
         "{\"profile\":{\"userId\":\"ann\",\"maxScore\":1e999}," + proof, 400},
        {"nested too deep", "feedback/save", "{\"feedback\":{\"a\":" + nested(15) + "}," + proof, 400},
        {"a field twice", "profile/read", "{\"player\":\"bob\"," + proof, 400},
        {"a field twice deep down", "feedback/save", "{\"feedback\":{\"a\":1,\"a\":2}," + proof, 400},
        {"a text for a number", "board", R"({"versioned":true,"limit":"10"})", 400},
        {"a fraction for a whole number", "rank", R"({"versioned":true,"above":1.5})", 400},
        {"a limit out of range", "board", R"({"versioned":true,"limit":101})", 400},
        {"an unknown field", "profile/read", "{\"admin\":true," + proof, 400},
        {"a missing field", "profile/save", "{" + proof, 400},
        {"a short secret", "profile/read", R"({"player":"ann","secret":"short"})", 400},
        {"a NUL in the id", "profile/read", "{\"player\":\"ann\\u0000x\"," + secret + "}", 400},
        {"a player without a secret", "board", R"({"versioned":true,"limit":5,"player":"ann"})", 400},
        {"a league of 33 days", "board",
         R"({"versioned":true,"limit":5,"from":"2026-11-01 00:00:00","until":"2026-12-03 23:59:59"})", 400},
        {"a league with one end", "rank", R"({"versioned":true,"above":0,"from":"2026-01-01 00:00:00"})",
         400},
        {"a league that is no date", "rank",
         R"({"versioned":true,"above":0,"from":"early","until":"2026-12-01 23:59:59"})", 400},
        {"a league of one country", "board",
         R"({"versioned":true,"limit":5,"country":"Chile","from":"2026-12-01 00:00:00","until":"2026-12-01 23:59:59"})",
         400},
        {"a profile of another player", "profile/save", Player{"ann"}.profile(1, {{"userId", "bob"}}).dump(),
         400},
        {"a document the database refuses", "profile/save", ann.profile(1, {{"maxScore", -5}}).dump(), 400},
        {"a wrong secret", "profile/save", Player{"ann", std::string(40, 'x')}.profile(9).dump(), 401},
    };
    for (const BadRequest& each : cases) {
        const Reply reply = post(server.url(), each.operation, each.body, each.method);
        EXPECT_EQ(reply.status, each.status) << each.name;
        EXPECT_TRUE(reply.body.contains("error")) << each.name;
    }
    // A depth of 16 is still fine.
    EXPECT_EQ(post(server.url(), "feedback/save", "{\"feedback\":{\"a\":" + nested(14) + "}," + proof).status,
              200);
    EXPECT_EQ(post(server.url(), "profile/read", ann.proof()).body["profile"]["maxScore"], 700);
}

TEST(Refusals, ABodyOver16KBIsRefusedBeforeItIsRead) {
    GameServer server;
    const Player ann{"ann"};
    const std::string headers =
        "POST /v1/feedback/save HTTP/1.1\r\nHost: x\r\nContent-Type: application/json\r\n";
    // Declared too large: refused without waiting for a byte of it.
    EXPECT_EQ(sendSlowly(server.port(), {headers + "Content-Length: 16385\r\n\r\n"}, {}), 413);

    // Sent in chunks without a length: refused once it passes the limit.
    const std::string big = ann.with({{"feedback", {{"text", std::string(17000, 'a')}}}}).dump();
    const std::string chunk = fmt::format("{:x}\r\n{}\r\n", big.size(), big);
    const int chunked =
        sendSlowly(server.port(), {headers + "Transfer-Encoding: chunked\r\n\r\n", chunk, "0\r\n\r\n"},
                   std::chrono::milliseconds(50));
    EXPECT_EQ(chunked, 413);

    const std::string fits = ann.with({{"feedback", {{"text", std::string(16000, 'a')}}}}).dump();
    EXPECT_EQ(post(server.url(), "feedback/save", fits).status, 200);
}

TEST(Refusals, SlowHeadersAndBodiesAreRefused) {
    GameServer server({.config = {{"bodyTimeoutMs", 300}, {"idleTimeoutSeconds", 1}}});
    const std::string body = Player{"ann"}.proof().dump();
    const std::string headers =
        fmt::format("POST /v1/profile/read HTTP/1.1\r\nHost: x\r\nContent-Length: {}\r\n\r\n", body.size());
    const auto slowly = std::chrono::milliseconds(500);
    // Its end came too late: answered.
    EXPECT_EQ(sendSlowly(server.port(), {headers, body}, slowly), 408);
    // Still coming when its time is up: cut off.
    EXPECT_EQ(sendSlowly(server.port(), {headers, body.substr(0, 10), body.substr(10)}, slowly), 0);
    // Headers that stall are dropped once the connection has been idle too long.
    EXPECT_EQ(sendSlowly(server.port(),
                         {"POST /v1/profile/read HTTP/1.1\r\nHost: x\r\n", "Content-Length: 2\r\n\r\n{}"},
                         std::chrono::milliseconds(2500)),
              0);
    // On time: served.
    EXPECT_EQ(sendSlowly(server.port(), {headers, body.substr(0, 10), body.substr(10)},
                         std::chrono::milliseconds(50)),
              200);
}

}  // namespace
}  // namespace pellora
