// A throw-away PostgreSQL server for one test.
#pragma once

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <memory>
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

/// A database set up as its owner sets up a shared server, with the game server's login. It listens only on
/// sockets in a folder of its own, so any number can run side by side, and it ends with the test's process
/// even if that crashes. PostgreSQL refuses to run as root, so root runs it as "nobody".
class PostgresServer {
public:
    /// The game server's login, the one that the set-up makes.
    static constexpr const char* login = "game_server";
    static constexpr const char* loginPassword = "server-password";
    /// The role that made the database, a superuser who comes in without a password.
    static constexpr const char* owner = "pellora";

    /// `keptData` is a folder for the data that outlives the server; by default the data goes with it. Each
    /// of `settings` is a "name=value" of the server's.
    explicit PostgresServer(std::optional<std::filesystem::path> keptData = std::nullopt,
                            std::vector<std::string> settings = {})
        : settings_(std::move(settings)) {
        makeFolder();
        data_ = keptData.value_or(std::filesystem::path(folder_) / "data");

        if (!std::filesystem::exists(data_ / "PG_VERSION")) {
            makeDataFolder();
            run({"initdb", "--pgdata=" + data_.string(), std::string("--username=") + owner,
                 "--encoding=UTF8", "--no-locale", "--no-sync"},
                "initdb");
            // The owner alone comes in without a password, and may stream the data to a replica.
            writeFile(
                data_ / "pg_hba.conf",
                "local all pellora trust\nlocal replication pellora trust\nlocal all all scram-sha-256\n");
        }
        start();
        writeFile(std::filesystem::path(folder_) / "setup.sql", readAsset("cloud/setup.sql"));
        runSetup();
    }

    /// A streaming replica of `primary`, read-only, in a socket folder of its own. It ends before `primary`.
    static std::unique_ptr<PostgresServer> replicaOf(const PostgresServer& primary) {
        return std::unique_ptr<PostgresServer>(new PostgresServer(ReplicaTag{}, primary));
    }

    PostgresServer(const PostgresServer&) = delete;
    PostgresServer& operator=(const PostgresServer&) = delete;

    ~PostgresServer() {
        stop();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    /// The game server's login, as a libpq connection string.
    std::string url(const std::string& database = "postgres") const {
        return urlOf(login, loginPassword, database);
    }
    /// The owner, who may do anything.
    std::string ownerUrl(const std::string& database = "postgres") const {
        return fmt::format("host={} port={} dbname={} user={}", folder_, serverPort, database, owner);
    }
    /// Any role with a password.
    std::string urlOf(const std::string& role, const std::string& password,
                      const std::string& database = "postgres") const {
        return fmt::format("host={} port={} dbname={} user={} password={}", folder_, serverPort, database,
                           role, password);
    }

    /// Sets the server up once more, as its owner does after an upgrade.
    void runSetup() const { runSetup(ownerUrl(), loginPassword); }
    /// Sets up the database that `runner` names, as that role, giving the login's password when there is one.
    void runSetup(const std::string& runner, const std::optional<std::string>& password) const {
        std::vector<std::string> command{
            "psql", "--quiet", "-v", "ON_ERROR_STOP=1", "-v", std::string("login=") + login};
        if (password) command.insert(command.end(), {"-v", "password=" + *password});
        command.insert(command.end(), {"-d", runner, "-f", "setup.sql"});
        run(std::move(command), "setup.sql");
    }

    /// Waits until `replica` has replayed everything written here so far.
    void waitForReplica(const PostgresServer& replica) const {
        const std::string written = ownerValue("SELECT pg_current_wal_lsn()::text").value();
        while (replica.ownerValue("SELECT pg_last_wal_replay_lsn() >= $1::pg_lsn", {written}) != "t")
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }

    /// Runs one statement as the owner, and gives the first value of its first row, if any.
    std::optional<std::string> ownerValue(const std::string& sql,
                                          const std::vector<std::string>& values = {}) const {
        return valueAs(ownerUrl(), sql, values);
    }

    /// Runs one statement as the role that `url` names, and gives the first value of its first row, if any.
    static std::optional<std::string> valueAs(const std::string& url, const std::string& sql,
                                              const std::vector<std::string>& values = {}) {
        std::vector<const char*> parameters;
        for (const std::string& value : values) parameters.push_back(value.c_str());
        PGconn* connection = PQconnectdb(url.c_str());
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
    void setFrozen(bool frozen) const { kill(server_, frozen ? SIGSTOP : SIGCONT); }

private:
    static constexpr int serverPort = 5432;

    struct ReplicaTag {};

    PostgresServer(ReplicaTag, const PostgresServer& primary) : settings_(primary.settings_) {
        makeFolder();
        data_ = std::filesystem::path(folder_) / "data";
        makeDataFolder();
        run({"pg_basebackup", "--pgdata=" + data_.string(), "--write-recovery-conf", "--wal-method=stream",
             "--checkpoint=fast", "--no-sync", "--dbname=" + primary.ownerUrl()},
            "pg_basebackup");
        start();
    }

    void makeFolder() {
        // Not under $TMPDIR: a socket's path must be short, and "nobody" must be able to reach it.
        if (!mkdtemp(folder_.data())) fail("no temporary folder");
        if (account_ && chown(folder_.c_str(), account_->pw_uid, account_->pw_gid) != 0) fail("chown");
    }

    void makeDataFolder() const {
        std::filesystem::create_directories(data_);
        std::filesystem::permissions(data_, std::filesystem::perms::owner_all);
        if (account_ && chown(data_.c_str(), account_->pw_uid, account_->pw_gid) != 0) fail("chown");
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

    /// Debian keeps the server's programs off the path.
    static std::string programPath(const std::string& name) {
        std::error_code none;
        for (const auto& version : std::filesystem::directory_iterator("/usr/lib/postgresql", none)) {
            if (exists(version.path() / "bin" / name)) return version.path() / "bin" / name;
        }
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
                                 readFile("log", ""));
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
};

}  // namespace pellora
