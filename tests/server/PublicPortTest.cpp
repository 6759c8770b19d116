// The game server as players reach it: through nginx, set up by the site file that the package ships.
#include <atomic>
#include <chrono>
#include <fstream>
#include <functional>
#include <string_view>
#include <thread>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/GameServer.h"
#include "support/LeaderboardQueries.h"
#include "support/Nginx.h"
#include "support/Visitor.h"

namespace pellora {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;

/// A player who keeps to the rules, at an address of its own.
struct Player {
    std::string id;
    std::string secret;
    json profile;

    Player(const std::string& name, int number)
        : id(name),
          secret(fmt::format("{}-secret-{:032}", name, number)),
          profile(platform::sampleProfile(number)) {
        profile["userId"] = id;
        profile["firstName"] = name;
    }

    json proof() const { return {{"player", id}, {"secret", secret}}; }
    std::string save() const {
        json body = proof();
        body["profile"] = profile;
        return body.dump();
    }
};

/// The database, one server and nginx in front, shared by the cases of a suite.
struct Deployment {
    GameServer server;
    Nginx nginx{{server.port()}};

    Visitor visitor(const std::string& address) const {
        return Visitor(address, nginx.port(), nginx.certificate());
    }
};

json parsed(const Visitor::Answer& answer) {
    return json::parse(answer.body, nullptr, false);
}

/// The row of `player` on the global board, as that player sees it.
json ownRow(Visitor& visitor, const Player& player) {
    json request = player.proof();
    request["versioned"] = false;
    request["limit"] = 100;
    const json board = parsed(visitor.post("/v1/board", request.dump()));
    if (!board.contains("rows")) return nullptr;
    for (const json& row : board["rows"]) {
        if (row.value("mine", false)) return row;
    }
    return nullptr;
}

class PublicPort : public testing::Test {
protected:
    static void SetUpTestSuite() {
        deployment_ = new Deployment();
        Visitor visitor = deployment_->visitor(honestAddress);
        ASSERT_EQ(visitor.post("/v1/profile/save", honest().save()).status, 200);
    }
    static void TearDownTestSuite() {
        delete deployment_;
        deployment_ = nullptr;
    }

    static const Player& honest() {
        static const Player player("honest", 424'242);
        return player;
    }

    /// The honest player's profile is as it saved it, and the board still shows it as theirs.
    static void expectHonestPlayerUntouched() {
        Visitor visitor = deployment_->visitor(honestAddress);
        const Visitor::Answer read = visitor.post("/v1/profile/read", honest().proof().dump());
        ASSERT_EQ(read.status, 200) << read.body;
        EXPECT_EQ(parsed(read)["profile"], honest().profile);
        const json row = ownRow(visitor, honest());
        ASSERT_TRUE(row.is_object());
        EXPECT_EQ(row["fields"]["maxScore"], honest().profile["maxScore"]);
    }

    static constexpr const char* honestAddress = "127.0.0.1";
    static Deployment* deployment_;
};

Deployment* PublicPort::deployment_ = nullptr;

/// What one attack is, and what it must get: refused, or served as harmlessly as any request.
struct Attack {
    const char* name;
    std::function<bool(Deployment&, Visitor&)> refusedOrHarmless;
};

bool statusIn(long status, std::initializer_list<long> allowed) {
    return std::find(allowed.begin(), allowed.end(), status) != allowed.end();
}

/// "HTTP/1.0 4xx " or "HTTP/1.1 5xx " and so on at the start.
bool isHttpError(std::string_view answer) {
    const auto digit = [&](size_t at) { return answer[at] >= '0' && answer[at] <= '9'; };
    return answer.size() >= 13 && (answer.starts_with("HTTP/1.0 ") || answer.starts_with("HTTP/1.1 ")) &&
           (answer[9] == '4' || answer[9] == '5') && digit(10) && digit(11) && answer[12] == ' ';
}

/// An HTTP error, TLS's own alert, or nothing at all before the connection closed: never a success, never a
/// hang.
bool refusedRaw(const std::optional<std::string>& closedAfter) {
    if (!closedAfter) return false;
    const std::string& answer = *closedAfter;
    return answer.empty() || isHttpError(answer) || answer.starts_with("\x15\x03");
}

const std::vector<Attack>& attacks() {
    static const std::vector<Attack> all{
        {"a flood of new ids from one address ends in 429",
         [](Deployment&, Visitor& visitor) {
             bool limited = false;
             for (int id = 0; id < 300 && !limited; ++id) {
                 const Player fresh(fmt::format("flood-{}", id), id);
                 const long status = visitor.post("/v1/profile/save", fresh.save()).status;
                 if (!statusIn(status, {200, 429})) return false;
                 limited = status == 429;
             }
             return limited;
         }},
        {"wrong secrets for another player end in 401 and then 429",
         [](Deployment&, Visitor& visitor) {
             const Player victim("victim", 11);
             if (visitor.post("/v1/profile/save", victim.save()).status != 200) return false;
             bool limited = false;
             for (int guess = 0; guess < 300 && !limited; ++guess) {
                 const json body{{"player", victim.id}, {"secret", fmt::format("guess-{:040}", guess)}};
                 const Visitor::Answer answer = visitor.post("/v1/profile/read", body.dump());
                 if (!statusIn(answer.status, {401, 429}) || answer.body.find("guess-") != std::string::npos)
                     return false;
                 limited = answer.status == 429;
             }
             return limited;
         }},
        {"a header sent a byte a second is dropped",
         [](Deployment&, Visitor& visitor) {
             const auto answer = visitor.exchange(
                 "POST /v1/board HTTP/1.1\r\nHost: pellora\r\nContent-Type: application/json\r\n", true, 1,
                 1s, 30s);
             return refusedRaw(answer);
         }},
        {"a body sent a byte a second is dropped",
         [](Deployment&, Visitor& visitor) {
             const auto answer = visitor.exchange(
                 "POST /v1/board HTTP/1.1\r\nHost: pellora\r\nContent-Length: 200\r\n\r\n{\"versioned\": "
                 "false, ",
                 true, 1, 300ms, 30s);
             return refusedRaw(answer) && answer->find("\"rows\"") == std::string::npos;
         }},
        {"16 KB bodies at full rate are served or refused, never let through above 16 KB",
         [](Deployment&, Visitor& visitor) {
             const std::string padding(16'384 - 100, ' ');
             for (int body = 0; body < 200; ++body) {
                 const std::string request = R"({"versioned": false, "limit": 1})" + padding;
                 if (!statusIn(visitor.post("/v1/board", request).status, {200, 429})) return false;
             }
             return visitor.post("/v1/board", R"({"versioned": false})" + std::string(16'385, ' ')).status ==
                    413;
         }},
        {"bodies that are not one JSON object are 400",
         [](Deployment&, Visitor& visitor) {
             for (const std::string& body : {std::string("{\"versioned\": tru"), std::string("[]"),
                                             std::string(""), std::string("{\"versioned\": false} {}")}) {
                 if (visitor.post("/v1/board", body).status != 400) return false;
             }
             return true;
         }},
        {"text that is not UTF-8 is 400",
         [](Deployment&, Visitor& visitor) {
             Player player("utf8", 7);
             json body = player.proof();
             const std::string dump = body.dump();
             const std::string bad =
                 dump.substr(0, dump.size() - 1) + R"(, "feedback": ")" + "\xff\xfe\xc0\xaf" + R"("})";
             return visitor.post("/v1/feedback/save", bad).status == 400;
         }},
        {"NaN and infinities are 400",
         [](Deployment&, Visitor& visitor) {
             for (const char* number : {"NaN", "Infinity", "-Infinity", "1e999"}) {
                 const std::string body = fmt::format(R"({{"above": {}, "versioned": false}})", number);
                 if (visitor.post("/v1/rank", body).status != 400) return false;
             }
             return true;
         }},
        {"deep nesting is 400",
         [](Deployment&, Visitor& visitor) {
             const std::string deep = R"({"versioned": false, "country": )" + std::string(4'000, '[') +
                                      std::string(4'000, ']') + "}";
             return visitor.post("/v1/board", deep).status == 400;
         }},
        {"a picture address that points anywhere is stored as text or refused, and reaches no one else",
         [](Deployment& deployment, Visitor& visitor) {
             Player player("pictures", 8);
             player.profile["userImgUrl"] = "http://127.0.0.1:5432/\"><script>alert(1)</script>";
             const long status = visitor.post("/v1/profile/save", player.save()).status;
             if (status == 400) return true;
             if (status != 200) return false;
             // Served as the player's own text, never fetched: the access log shows no request for it.
             return deployment.nginx.accessLog().find("script") == std::string::npos;
         }},
        {"other methods and other paths are refused",
         [](Deployment&, Visitor& visitor) {
             return visitor.request("/v1/board", "", "GET").status == 405 &&
                    visitor.request("/v1/board", "", "DELETE").status == 405 &&
                    statusIn(visitor.post("/", "{}").status, {404}) &&
                    statusIn(visitor.post("/v1/nothing", "{}").status, {404}) &&
                    statusIn(visitor.post("/v2/board", "{}").status, {404});
         }},
        {"a board request with the honest player's id and a wrong secret marks no row as theirs",
         [](Deployment&, Visitor& visitor) {
             const json body{{"player", "honest"},
                             {"secret", std::string(40, 'w')},
                             {"versioned", false},
                             {"limit", 100}};
             const Visitor::Answer answer = visitor.post("/v1/board", body.dump());
             if (answer.status != 200) return statusIn(answer.status, {401, 429});
             for (const json& row : parsed(answer)["rows"]) {
                 if (row.value("mine", false) || row["fields"].contains("userId")) return false;
             }
             return true;
         }},
    };
    return all;
}

TEST_F(PublicPort, RefusesOrDisarmsEveryAttackAndKeepsTheHonestPlayer) {
    int number = 0;
    for (const Attack& attack : attacks()) {
        SCOPED_TRACE(attack.name);
        // Each attacker comes from an address of its own, so that it meets its own limits.
        Visitor attacker = deployment_->visitor(fmt::format("127.0.3.{}", ++number));
        EXPECT_TRUE(attack.refusedOrHarmless(*deployment_, attacker));
        expectHonestPlayerUntouched();
    }
}

TEST_F(PublicPort, SpeaksNothingButHttp) {
    Visitor stranger = deployment_->visitor("127.0.4.1");
    // A database's startup and its request for TLS, a TLS greeting gone wrong, zeros, and a request for a
    // page.
    const std::vector<std::pair<const char*, std::string>> strangers{
        {"a database's startup", std::string("\0\0\0\x27\0\3\0\0user\0pellora\0database\0pellora\0\0", 39)},
        {"a database's request for TLS", std::string("\0\0\0\x08\x04\xd2\x16\x2f", 8)},
        {"a broken TLS greeting", "\x16\x03\x01garbage\r\n\r\n"},
        {"zeros", std::string(2'000, '\0')},
        {"a page", "GET / HTTP/1.1\r\nHost: pellora\r\nConnection: close\r\n\r\n"},
    };
    for (const auto& [name, bytes] : strangers) {
        for (const bool overTls : {false, true}) {
            SCOPED_TRACE(testing::Message() << name << (overTls ? " over TLS" : " in plain"));
            EXPECT_TRUE(refusedRaw(stranger.exchange(bytes, overTls, 1 << 20, {}, 10s)));
        }
    }
    expectHonestPlayerUntouched();
}

TEST_F(PublicPort, StillServesPlayersBesideTenThousandBareConnections) {
    std::vector<int> sockets;
    for (int address = 1; sockets.size() < 10'000 && address <= 10; ++address) {
        Visitor idle = deployment_->visitor(fmt::format("127.0.5.{}", address));
        for (int connection = 0; connection < 1'000; ++connection) {
            const int socket = idle.connectTcp();
            if (socket >= 0) sockets.push_back(socket);
        }
    }
    EXPECT_EQ(sockets.size(), 10'000u);
    expectHonestPlayerUntouched();
    for (int socket : sockets) close(socket);
}

TEST_F(PublicPort, GrantsAGiftToOnlyOneOfTwoCopiesTakingItAtOnce) {
    const Player player("gifted", 9);
    Visitor first = deployment_->visitor("127.0.6.1");
    Visitor second = deployment_->visitor("127.0.6.1");
    ASSERT_EQ(first.post("/v1/profile/save", player.save()).status, 200);
    deployment_->server.database().ownerValue(
        "INSERT INTO pellora.documents VALUES ('UserDataRestore', $1, '{\"coins\": 500}')", {player.id});
    const Visitor::Answer read = first.post("/v1/gift/read", player.proof().dump());
    ASSERT_EQ(read.status, 200);
    json take = player.proof();
    take["gift"] = parsed(read)["gift"];

    for (int round = 0; round < 2; ++round) {
        std::array<Visitor::Answer, 2> answers;
        std::thread other([&] { answers[1] = second.post("/v1/gift/take", take.dump()); });
        answers[0] = first.post("/v1/gift/take", take.dump());
        other.join();
        int taken = 0;
        for (const Visitor::Answer& answer : answers) {
            ASSERT_EQ(answer.status, 200) << answer.body;
            taken += parsed(answer)["taken"].get<bool>();
        }
        EXPECT_EQ(taken, round == 0 ? 1 : 0);
    }
}

TEST_F(PublicPort, LogsNeitherBodiesNorSecrets) {
    const std::string site = deployment_->nginx.site();
    for (const char* variable :
         {"$request_body", "$request ", "$args", "$query_string", "$request_uri", "$http_"})
        EXPECT_EQ(site.find(variable), std::string::npos) << variable;
    Visitor visitor = deployment_->visitor(honestAddress);
    visitor.post("/v1/profile/read?" + honest().secret, honest().proof().dump());
    // nginx writes its line once the answer has gone, which may be just after the visitor has it.
    std::string log = deployment_->nginx.accessLog();
    for (int wait = 0; wait < 500 && log.find("/v1/profile/read") == std::string::npos; ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        log = deployment_->nginx.accessLog();
    }
    EXPECT_NE(log.find("/v1/profile/read"), std::string::npos);
    EXPECT_EQ(log.find(honest().secret), std::string::npos);
}

}  // namespace
}  // namespace pellora
