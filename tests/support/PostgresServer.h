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
#include <grp.h>
#include <libpq-fe.h>
#include <pwd.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace pellora {

/// It listens only on a socket in a folder of its own, so any number can run side by side, and it ends with
/// the test's process even if that crashes. PostgreSQL refuses to run as root, so root runs it as "nobody".
class PostgresServer {
public:
    PostgresServer() {
        // Not under $TMPDIR: a socket's path must be short, and "nobody" must be able to reach it.
        if (!mkdtemp(folder_.data())) fail("no temporary folder");
        if (account_ && chown(folder_.c_str(), account_->pw_uid, account_->pw_gid) != 0) fail("chown");

        int status = 0;
        waitpid(spawn({"initdb", "--pgdata=data", "--username=pellora", "--auth=trust", "--encoding=UTF8",
                       "--no-locale", "--no-sync"}),
                &status, 0);
        if (status != 0) fail("initdb");
        start();
    }
    PostgresServer(const PostgresServer&) = delete;
    PostgresServer& operator=(const PostgresServer&) = delete;

    ~PostgresServer() {
        stop();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    std::string url() const { return "postgresql://pellora@/postgres?port=5432&host=" + folder_; }

    void start() {
        server_ = spawn({"postgres", "-D", "data", "-k", folder_, "-p", "5432", "-F", "--listen_addresses="});
        while (PQping(url().c_str()) != PQPING_OK) {
            if (waitpid(server_, nullptr, WNOHANG) != 0) {
                server_ = 0;
                fail("postgres");
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    /// Hangs up on every client and keeps the data.
    void stop() {
        if (!server_) return;
        setFrozen(false);
        kill(server_, SIGINT);
        waitpid(server_, nullptr, 0);
        server_ = 0;
    }

    /// While frozen it takes new connections and says nothing on them.
    void setFrozen(bool frozen) const { kill(server_, frozen ? SIGSTOP : SIGCONT); }

private:
    /// Debian keeps the server's programs off the path.
    static std::string programPath(const std::string& name) {
        std::error_code none;
        for (const auto& version : std::filesystem::directory_iterator("/usr/lib/postgresql", none)) {
            if (exists(version.path() / "bin/postgres")) return version.path() / "bin" / name;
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
        std::ostringstream log;
        log << std::ifstream(folder_ + "/log").rdbuf();
        throw std::runtime_error("Cannot start PostgreSQL (" + step + "). Is it installed?\n" + log.str());
    }

    static std::optional<passwd> unprivilegedAccount() {
        const passwd* nobody = geteuid() == 0 ? getpwnam("nobody") : nullptr;
        return nobody ? std::optional(*nobody) : std::nullopt;
    }

    std::optional<passwd> account_ = unprivilegedAccount();
    std::string folder_ = "/tmp/pellora-postgres-XXXXXX";
    pid_t server_ = 0;
};

}  // namespace pellora
