// A throw-away game server for one test, in front of a throw-away database.
#pragma once

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <fmt/core.h>
#include <libpq-fe.h>
#include <nlohmann/json.hpp>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/PostgresServer.h"
#include "support/TempFolder.h"

namespace pellora {

struct GameServerOptions {
    /// Keys of the server's configuration, over the fixture's own: limits, pool size, deadlines...
    nlohmann::json config = nlohmann::json::object();
    int processes = 1;
    /// Settings of the database server, each "name=value".
    std::vector<std::string> databaseSettings;
    /// Gives the servers a streaming replica of the database for their board reads.
    bool replica = false;
    /// A folder for the database's data that outlives the test; by default the data goes with it.
    std::optional<std::filesystem::path> keptData;
};

/// Starts a PostgreSQL server set up as its owner sets it up, then one or more `pellora-server` processes
/// on free loopback ports, each with a configuration of its own. The processes end with the test, or with
/// the test's process if that crashes.
class GameServer {
public:
    using Options = GameServerOptions;

    explicit GameServer(Options options = {})
        : options_(std::move(options)), database_(options_.keptData, options_.databaseSettings) {
        if (options_.replica) {
            replica_ = PostgresServer::replicaOf(database_);
            options_.config.emplace("replica", connectionOf(replica_->url()));
        }
        for (int i = 0; i < options_.processes; ++i)
            processes_.push_back(start(i, connectionOf(databaseUrl())));
    }
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;
    ~GameServer() {
        for (Process& process : processes_) {
            if (process.pid) {
                kill(process.pid, SIGKILL);
                waitpid(process.pid, nullptr, 0);
            }
        }
    }

    /// "http://127.0.0.1:PORT" of one process.
    std::string url(int process = 0) const { return fmt::format("http://127.0.0.1:{}", port(process)); }
    int port(int process = 0) const { return processes_.at(process).port; }
    pid_t pid(int process = 0) const { return processes_.at(process).pid; }

    PostgresServer& database() { return database_; }
    /// Only with `Options::replica`.
    PostgresServer& replica() { return *replica_; }
    /// The login that the server connects with, as libpq takes it.
    std::string databaseUrl() const { return database_.url(); }

    /// What the process wrote on standard error so far.
    std::string log(int process = 0) const { return readFile(logOf(process)); }

    /// Sends SIGTERM and gives the exit status once it has ended.
    int stop(int process = 0) {
        Process& found = processes_.at(process);
        kill(found.pid, SIGTERM);
        int status = 0;
        waitpid(found.pid, &status, 0);
        found.pid = 0;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

    /// Runs `pellora-server` on a configuration file alone, as the operator would, and gives its exit status
    /// and standard error once it has ended.
    static std::pair<int, std::string> runOnce(const std::string& configText) {
        TempFolder folder;
        const auto config = folder.path() / "config.json";
        std::ofstream(config) << configText;
        const auto errors = folder.path() / "stderr";
        const pid_t child =
            spawn({PELLORA_SERVER_BINARY, "--config", config.string()}, folder.path() / "stdout", errors);
        int status = 0;
        waitpid(child, &status, 0);
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readFile(errors)};
    }

    /// A libpq connection string for `url` whose password, if any, is in a password file of the fixture's.
    std::string connectionOf(const std::string& url) {
        PQconninfoOption* options = PQconninfoParse(url.c_str(), nullptr);
        if (!options) throw std::runtime_error("Not a libpq connection string: " + url);
        std::map<std::string, std::string> values;
        for (const PQconninfoOption* each = options; each->keyword; ++each) {
            if (each->val && *each->val) values[each->keyword] = each->val;
        }
        PQconninfoFree(options);
        const std::string password = values["password"];
        values.erase("password");
        if (!password.empty()) {
            const auto file = folder_.path() / fmt::format("pgpass-{}", passwords_++);
            std::ofstream(file) << fmt::format("*:*:*:*:{}\n", password);
            ::chmod(file.c_str(), S_IRUSR | S_IWUSR);
            values["passfile"] = file.string();
        }
        std::string text;
        for (const auto& [key, value] : values) text += fmt::format("{}='{}' ", key, value);
        return text;
    }

private:
    struct Process {
        pid_t pid = 0;
        int port = 0;
    };

    std::filesystem::path logOf(int process) const {
        return folder_.path() / fmt::format("stderr-{}", process);
    }

    Process start(int index, const std::string& connection) {
        nlohmann::json config{{"listenAddress", "127.0.0.1"}, {"port", 0}, {"database", connection}};
        config.update(options_.config);
        const auto file = folder_.path() / fmt::format("config-{}.json", index);
        std::ofstream(file) << config.dump(2);
        const auto out = folder_.path() / fmt::format("stdout-{}", index);

        Process process{spawn({PELLORA_SERVER_BINARY, "--config", file.string()}, out, logOf(index)), 0};
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!process.port) {
            if (waitpid(process.pid, nullptr, WNOHANG) != 0 || std::chrono::steady_clock::now() > giveUp) {
                throw std::runtime_error("pellora-server did not start:\n" + readFile(logOf(index)));
            }
            std::istringstream said(readFile(out));
            std::string word;
            while (said >> word) {
                if (word == "port") said >> process.port;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return process;
    }

    static pid_t spawn(std::vector<std::string> command, const std::filesystem::path& out,
                       const std::filesystem::path& errors) {
        std::vector<char*> arguments(command.size() + 1);
        for (size_t i = 0; i < command.size(); ++i) arguments[i] = command[i].data();
        const pid_t child = fork();
        if (child < 0) throw std::runtime_error("fork failed");
        if (child > 0) return child;
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        const int outFile = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, S_IRUSR | S_IWUSR);
        const int errorFile = ::open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, S_IRUSR | S_IWUSR);
        dup2(outFile, STDOUT_FILENO);
        dup2(errorFile, STDERR_FILENO);
        execv(arguments[0], arguments.data());
        _exit(127);
    }

    static std::string readFile(const std::filesystem::path& file) {
        std::ifstream in(file);
        std::ostringstream content;
        content << in.rdbuf();
        return content.str();
    }

    Options options_;
    PostgresServer database_;
    std::unique_ptr<PostgresServer> replica_;
    TempFolder folder_;
    int passwords_ = 0;
    std::vector<Process> processes_;
};

}  // namespace pellora
