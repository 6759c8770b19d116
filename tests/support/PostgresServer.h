// A throw-away PostgreSQL server for one test.
#pragma once

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <fmt/core.h>
#include <grp.h>
#include <libpq-fe.h>
#include <nlohmann/json.hpp>
#include <pwd.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Assets.h"

namespace pellora {

/// A database set up as its owner sets up a shared server, with PgBouncer in front of it in transaction
/// pooling. Both listen only on sockets in a folder of their own, so any number can run side by side, and
/// they end with the test's process even if that crashes. PostgreSQL refuses to run as root, so root runs
/// them as "nobody".
class PostgresServer {
public:
    /// The players' login, which the game's `cloudUrl` names.
    static constexpr const char* player = "player";
    static constexpr const char* playerPassword = "players-password";
    /// The most server connections that PgBouncer opens for all players together.
    static constexpr int poolSize = 20;

    /// `keptData` is a folder for the data that outlives the server; by default the data goes with it. Each
    /// of `settings` is a "name=value" of the server's.
    explicit PostgresServer(std::optional<std::filesystem::path> keptData = std::nullopt,
                            std::vector<std::string> settings = {})
        : settings_(std::move(settings)) {
        // Not under $TMPDIR: a socket's path must be short, and "nobody" must be able to reach it.
        if (!mkdtemp(folder_.data())) fail("no temporary folder");
        if (account_ && chown(folder_.c_str(), account_->pw_uid, account_->pw_gid) != 0) fail("chown");
        data_ = keptData.value_or(std::filesystem::path(folder_) / "data");

        if (!std::filesystem::exists(data_ / "PG_VERSION")) {
            std::filesystem::create_directories(data_);
            if (account_ && chown(data_.c_str(), account_->pw_uid, account_->pw_gid) != 0) fail("chown");
            run({"initdb", "--pgdata=" + data_.string(), "--username=pellora", "--encoding=UTF8",
                 "--no-locale", "--no-sync"},
                "initdb");
            // The owner alone comes in without a password.
            writeFile(data_ / "pg_hba.conf", "local all pellora trust\nlocal all all scram-sha-256\n");
        }
        start();
        writeFile(std::filesystem::path(folder_) / "setup.sql", readAsset("cloud/setup.sql"));
        runSetup();
        startPooler();
    }
    PostgresServer(const PostgresServer&) = delete;
    PostgresServer& operator=(const PostgresServer&) = delete;

    ~PostgresServer() {
        if (server_) setFrozen(false);
        stopProcess(pooler_);
        stop();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    /// The players' login through PgBouncer.
    std::string url() const { return playerUrl(poolerPort); }
    /// The players' login straight to the server.
    std::string directUrl() const { return playerUrl(serverPort); }
    /// The owner, who may do anything.
    std::string ownerUrl() const {
        return fmt::format("postgresql://pellora@/postgres?port={}&host={}", serverPort, folder_);
    }

    /// Sets the server up once more, as its owner does after an upgrade.
    void runSetup() const {
        run({"psql", "--quiet", "-v", "ON_ERROR_STOP=1", "-v", std::string("player=") + player, "-v",
             std::string("password=") + playerPassword, "-d", ownerUrl(), "-f", "setup.sql"},
            "setup.sql");
    }

    /// Runs one statement as the owner, and gives the first value of its first row, if any.
    std::optional<std::string> ownerValue(const std::string& sql,
                                          const std::vector<std::string>& values = {}) const {
        std::vector<const char*> parameters;
        for (const std::string& value : values) parameters.push_back(value.c_str());
        PGconn* connection = PQconnectdb(ownerUrl().c_str());
        PGresult* result = PQexecParams(connection, sql.c_str(), static_cast<int>(parameters.size()), nullptr,
                                        parameters.data(), nullptr, nullptr, 0);
        const ExecStatusType status = PQresultStatus(result);
        const std::string error = PQerrorMessage(connection);
        std::optional<std::string> value;
        if (status == PGRES_TUPLES_OK && PQntuples(result) > 0 && !PQgetisnull(result, 0, 0))
            value = PQgetvalue(result, 0, 0);
        PQclear(result);
        PQfinish(connection);
        if (status != PGRES_TUPLES_OK && status != PGRES_COMMAND_OK) throw std::runtime_error(error);
        return value;
    }

    /// A stored document whole, or null.
    nlohmann::json document(const std::string& collection, const std::string& id) const {
        const auto body = ownerValue("SELECT body FROM pellora.documents WHERE collection = $1 AND id = $2",
                                     {collection, id});
        return body ? nlohmann::json::parse(*body) : nlohmann::json();
    }

    void start() {
        std::vector<std::string> command{"postgres",
                                         "-D",
                                         data_.string(),
                                         "-k",
                                         folder_,
                                         "-p",
                                         std::to_string(serverPort),
                                         "-F",
                                         "--listen_addresses=",
                                         "-c",
                                         "max_connections=60"};
        for (const std::string& setting : settings_) command.insert(command.end(), {"-c", setting});
        server_ = spawn(std::move(command));
        waitUntilAnswering(ownerUrl(), server_, "postgres");
    }

    /// Hangs up on every client and keeps the data.
    void stop() {
        if (!server_) return;
        setFrozen(false);
        stopProcess(server_);
    }

    /// While frozen it takes new connections and says nothing on them.
    void setFrozen(bool frozen) const {
        kill(server_, frozen ? SIGSTOP : SIGCONT);
        if (pooler_) kill(pooler_, frozen ? SIGSTOP : SIGCONT);
    }

private:
    static constexpr int serverPort = 5432;
    static constexpr int poolerPort = 6432;

    std::string playerUrl(int port) const {
        return fmt::format("postgresql://{}:{}@/postgres?port={}&host={}", player, playerPassword, port,
                           folder_);
    }

    void startPooler() {
        writeFile(std::filesystem::path(folder_) / "userlist.txt",
                  fmt::format("\"{}\" \"{}\"\n", player, playerPassword));
        writeFile(std::filesystem::path(folder_) / "pgbouncer.ini",
                  fmt::format("[databases]\n"
                              "postgres = host={0} port={1} dbname=postgres\n"
                              "[pgbouncer]\n"
                              "listen_addr =\n"
                              "unix_socket_dir = {0}\n"
                              "listen_port = {2}\n"
                              "auth_type = scram-sha-256\n"
                              "auth_file = {0}/userlist.txt\n"
                              "pool_mode = transaction\n"
                              "server_reset_query_always = 1\n"
                              "default_pool_size = {3}\n"
                              "max_db_connections = {3}\n"
                              "max_client_conn = 4000\n"
                              "max_packet_size = 131072\n"
                              "server_login_retry = 1\n"
                              "listen_backlog = 4096\n"
                              "logfile = {0}/pgbouncer.log\n",
                              folder_, serverPort, poolerPort, poolSize));
        pooler_ = spawn({"pgbouncer", "--quiet", "pgbouncer.ini"});
        waitUntilAnswering(url(), pooler_, "pgbouncer");
    }

    void waitUntilAnswering(const std::string& url, pid_t& process, const std::string& name) const {
        while (PQping(url.c_str()) != PQPING_OK) {
            if (waitpid(process, nullptr, WNOHANG) != 0) {
                process = 0;
                fail(name);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    static void stopProcess(pid_t& process) {
        if (!process) return;
        kill(process, SIGINT);
        waitpid(process, nullptr, 0);
        process = 0;
    }

    void run(std::vector<std::string> command, const std::string& step) const {
        int status = 0;
        waitpid(spawn(std::move(command)), &status, 0);
        if (status != 0) fail(step);
    }

    void writeFile(const std::filesystem::path& file, const std::string& content) const {
        std::ofstream(file) << content;
        if (account_ && chown(file.c_str(), account_->pw_uid, account_->pw_gid) != 0) fail("chown");
    }

    std::string readFile(const std::string& name, const std::string& otherwise) const {
        std::ifstream file(folder_ + "/" + name);
        std::ostringstream content;
        content << file.rdbuf();
        return file ? content.str() : otherwise;
    }

    /// Debian keeps the server's programs off the path, and PgBouncer off the path of most users.
    static std::string programPath(const std::string& name) {
        std::error_code none;
        for (const auto& version : std::filesystem::directory_iterator("/usr/lib/postgresql", none)) {
            if (exists(version.path() / "bin" / name)) return version.path() / "bin" / name;
        }
        if (exists(std::filesystem::path("/usr/sbin") / name)) return "/usr/sbin/" + name;
        return name;
    }

    pid_t spawn(std::vector<std::string> command) const {
        command[0] = programPath(command[0]);
        std::vector<char*> arguments(command.size() + 1);
        for (size_t i = 0; i < command.size(); ++i) arguments[i] = command[i].data();

        const pid_t child = fork();
        if (child < 0) fail("fork");
        if (child > 0) return child;

        if (account_ && (setgroups(0, nullptr) || setgid(account_->pw_gid) || setuid(account_->pw_uid)))
            _exit(1);
        if (chdir(folder_.c_str()) != 0) _exit(1);
        prctl(PR_SET_PDEATHSIG, SIGQUIT);
        const int log = ::open("log", O_WRONLY | O_CREAT | O_APPEND, S_IRUSR | S_IWUSR);
        dup2(log, STDOUT_FILENO);
        dup2(log, STDERR_FILENO);
        execvp(arguments[0], arguments.data());
        _exit(1);
    }

    [[noreturn]] void fail(const std::string& step) const {
        throw std::runtime_error("Cannot start PostgreSQL (" + step + "). Is it installed?\n" +
                                 readFile("log", "") + readFile("pgbouncer.log", ""));
    }

    static std::optional<passwd> unprivilegedAccount() {
        const passwd* nobody = geteuid() == 0 ? getpwnam("nobody") : nullptr;
        return nobody ? std::optional(*nobody) : std::nullopt;
    }

    std::optional<passwd> account_ = unprivilegedAccount();
    std::string folder_ = "/tmp/pellora-postgres-XXXXXX";
    std::filesystem::path data_;
    std::vector<std::string> settings_;
    pid_t server_ = 0;
    pid_t pooler_ = 0;
};

}  // namespace pellora
