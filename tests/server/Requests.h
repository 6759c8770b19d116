// Sends requests to a game server as the game does, and as a hostile client may.
#pragma once

#include <string>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "support/GameServer.h"

namespace pellora {

struct Reply {
    int status = 0;
    nlohmann::json body;
    std::string retryAfter;
};

inline Reply post(const std::string& url, const std::string& operation, const std::string& body,
                  const std::string& method = "POST") {
    httplib::Client client(url);
    client.set_read_timeout(std::chrono::seconds(30));
    httplib::Request request;
    request.method = method;
    request.path = "/v1/" + operation;
    request.body = body;
    request.set_header("Content-Type", "application/json");
    const httplib::Result result = client.send(request);
    if (!result) return {};
    Reply reply{result->status, nlohmann::json::parse(result->body, nullptr, false),
                result->get_header_value("Retry-After")};
    return reply;
}

inline Reply post(const std::string& url, const std::string& operation, const nlohmann::json& body) {
    return post(url, operation, body.dump());
}

/// A player as the game makes one: an id and its secret.
struct Player {
    std::string id;
    std::string secret = std::string(40, 's');

    nlohmann::json proof() const { return {{"player", id}, {"secret", secret}}; }
    nlohmann::json with(nlohmann::json fields) const {
        fields.update(proof());
        return fields;
    }
    nlohmann::json profile(int maxScore, nlohmann::json more = nlohmann::json::object()) const {
        nlohmann::json document{{"userId", id},
                                {"firstName", "Ann " + id},
                                {"maxScore", maxScore},
                                {"hideMe", -100},
                                {"installVersion", 1},
                                {"country", "Chile"},
                                {"installDt", "2026-12-01 10:00:00"},
                                {"avatar", "3"}};
        document.update(more);
        return with({{"profile", document}});
    }
};

}  // namespace pellora
