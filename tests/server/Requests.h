// Sends requests to a game server as the game does, and as a hostile client may.
#pragma once

#include <string>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <httplib.h>
#include <libpq-fe.h>
#include <netinet/in.h>
#include <nlohmann/json.hpp>
#include <sys/socket.h>
#include <unistd.h>

#include "support/GameServer.h"

namespace pellora {

struct Reply {
    int status = 0;
    nlohmann::json body;
    std::string retryAfter;
};

inline Reply post(const std::string& url, const std::string& operation, const std::string& body,
                  const std::string& method = "POST", const httplib::Headers& headers = {}) {
    httplib::Client client(url);
    client.set_read_timeout(std::chrono::seconds(30));
    client.set_tcp_nodelay(true);
    httplib::Request request;
    request.method = method;
    request.path = "/v1/" + operation;
    request.body = body;
    request.headers = headers;
    request.set_header("Content-Type", "application/json");
    const httplib::Result result = client.send(request);
    if (!result) return {};
    Reply reply{result->status, nlohmann::json::parse(result->body, nullptr, false),
                result->get_header_value("Retry-After")};
    return reply;
}

inline Reply post(const std::string& url, const std::string& operation, const nlohmann::json& body,
                  const httplib::Headers& headers = {}) {
    return post(url, operation, body.dump(), "POST", headers);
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

/// Writes `parts` to a fresh connection with `pause` between them, and gives the status of the answer, or 0
/// when the server hung up without one.
inline int sendSlowly(int port, const std::vector<std::string>& parts, std::chrono::milliseconds pause) {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) return -1;
    for (const std::string& part : parts) {
        if (::send(socket, part.data(), part.size(), MSG_NOSIGNAL) < 0) break;
        std::this_thread::sleep_for(pause);
    }
    std::string answer(256, '\0');
    const ssize_t got = ::recv(socket, answer.data(), answer.size(), 0);
    ::close(socket);
    int status = 0;
    if (got > 12) std::sscanf(answer.c_str(), "HTTP/1.%*d %d", &status);
    return status;
}

/// Holds every document of the database locked while it lives, so that each request waits.
class TableLock {
public:
    explicit TableLock(const PostgresServer& database)
        : connection_(PQconnectdb(database.ownerUrl().c_str())) {
        PQclear(PQexec(connection_, "BEGIN; LOCK TABLE pellora.documents IN ACCESS EXCLUSIVE MODE"));
    }
    ~TableLock() { PQfinish(connection_); }
    TableLock(const TableLock&) = delete;
    TableLock& operator=(const TableLock&) = delete;

private:
    PGconn* connection_;
};

/// What the database server has logged so far.
inline std::string databaseLog(const PostgresServer& database) {
    const std::string url = database.ownerUrl();
    const std::string folder = url.substr(5, url.find(' ') - 5);
    return database.ownerValue("SELECT pg_read_file($1)", {folder + "/log"}).value_or("");
}

/// The server's sessions in the database, and those of them running a statement.
inline int serverSessions(const PostgresServer& database, const std::string& state = "") {
    return std::stoi(database
                         .ownerValue("SELECT count(*) FROM pg_stat_activity WHERE application_name = "
                                     "'pellora-server' AND ($1 = '' OR state = $1)",
                                     {state})
                         .value_or("0"));
}

}  // namespace pellora
