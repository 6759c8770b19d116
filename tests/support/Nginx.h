// Debian's nginx, set up by the game server's own site file, in front of game servers for one test.
#pragma once

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <netinet/in.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace pellora {

/// Runs nginx in the foreground on a free loopback port, with a certificate of its own for 127.0.0.1, and
/// the site file that the server's package ships, changed only where a test must: the port, the certificate,
/// the logs and the server processes behind it. It ends with the test, even one that crashes.
class Nginx {
public:
    /// `upstreams` are the loopback ports of the server processes. `workers` is nginx's `worker_processes`: a
    /// few for a test, "auto" (one for each core, as Debian has it) to carry a crowd.
    explicit Nginx(const std::vector<int>& upstreams, std::string workers = "2")
        : workers_(std::move(workers)) {
        if (!mkdtemp(folder_.data())) throw std::runtime_error("Cannot make a folder for nginx");
        // The workers run as another user, and must reach the folder; the key is the master's alone.
        std::filesystem::permissions(folder_, std::filesystem::perms(0755));
        makeCertificate();
        for (int attempt = 0; attempt < 5 && !process_; ++attempt) start(upstreams);
        if (!process_) throw std::runtime_error("Cannot start nginx. Is it installed?\n" + read("error.log"));
    }
    Nginx(const Nginx&) = delete;
    Nginx& operator=(const Nginx&) = delete;
    ~Nginx() {
        stop();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    int port() const { return port_; }
    std::string url(const std::string& path = "") const {
        return fmt::format("https://127.0.0.1:{}{}", port_, path);
    }
    /// The certificate to trust, as a file.
    std::filesystem::path certificate() const { return std::filesystem::path(folder_) / "certificate.pem"; }
    std::string accessLog() const { return read("access.log"); }
    std::string errorLog() const { return read("error.log"); }

    /// The site file as this test runs it.
    std::string site() const { return read("site.conf"); }

    void stop() {
        if (!process_) return;
        kill(process_, SIGTERM);
        waitpid(process_, nullptr, 0);
        process_ = 0;
    }

private:
    void makeCertificate() const {
        const std::string command = fmt::format(
            "cd '{}' && openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2 "
            "-subj /CN=localhost -addext subjectAltName=IP:127.0.0.1,DNS:localhost -keyout key.pem "
            "-out certificate.pem >openssl.log 2>&1",
            folder_);
        if (std::system(command.c_str()) != 0)
            throw std::runtime_error("Cannot make a certificate. Is openssl installed?\n" +
                                     read("openssl.log"));
    }

    static int freePort() {
        const int probe = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{
            .sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
        socklen_t length = sizeof address;
        bind(probe, reinterpret_cast<sockaddr*>(&address), length);
        getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
        close(probe);
        return ntohs(address.sin_port);
    }

    static void replace(std::string& text, const std::string& from, const std::string& to) {
        const size_t at = text.find(from);
        if (at == std::string::npos) throw std::runtime_error("The site file no longer holds: " + from);
        text.replace(at, from.size(), to);
    }

    std::string renderSite(const std::vector<int>& upstreams) const {
        std::ifstream file(PELLORA_PACKAGING_DIR "/server/pellora-server.nginx");
        std::ostringstream site;
        site << file.rdbuf();
        std::string text = site.str();
        replace(text, "listen 443 ssl http2", fmt::format("listen 127.0.0.1:{} ssl http2", port_));
        replace(text, "listen [::]:443 ssl http2 backlog=4096;", "");
        std::string servers;
        for (int upstream : upstreams) servers += fmt::format("server 127.0.0.1:{};\n    ", upstream);
        replace(text, "server 127.0.0.1:8080;", servers);
        replace(text, "/etc/ssl/certs/pellora-server.pem", folder_ + "/certificate.pem");
        replace(text, "/etc/ssl/private/pellora-server.key", folder_ + "/key.pem");
        replace(text, "/var/log/nginx/pellora-server.access.log", folder_ + "/access.log");
        replace(text, "/var/log/nginx/pellora-server.error.log", folder_ + "/error.log");
        return text;
    }

    void start(const std::vector<int>& upstreams) {
        port_ = freePort();
        write("site.conf", renderSite(upstreams));
        // What Debian's nginx.conf says around the sites, with room for ten thousand connections.
        write("nginx.conf", fmt::format("daemon off;\n"
                                        "worker_processes {1};\n"
                                        "worker_rlimit_nofile 20000;\n"
                                        "pid {0}/nginx.pid;\n"
                                        "error_log {0}/error.log;\n"
                                        "events {{ worker_connections 12000; }}\n"
                                        "http {{\n"
                                        "    client_body_temp_path {0}/body;\n"
                                        "    proxy_temp_path {0}/proxy;\n"
                                        "    fastcgi_temp_path {0}/fastcgi;\n"
                                        "    uwsgi_temp_path {0}/uwsgi;\n"
                                        "    scgi_temp_path {0}/scgi;\n"
                                        "    default_type application/octet-stream;\n"
                                        "    access_log off;\n"
                                        "    include {0}/site.conf;\n"
                                        "}}\n",
                                        folder_, workers_));
        process_ = fork();
        if (process_ < 0) throw std::runtime_error("fork");
        if (process_ == 0) {
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            const int log = ::open((folder_ + "/nginx.log").c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
            dup2(log, STDOUT_FILENO);
            dup2(log, STDERR_FILENO);
            execl("/usr/sbin/nginx", "nginx", "-p", folder_.c_str(), "-e", (folder_ + "/error.log").c_str(),
                  "-c", (folder_ + "/nginx.conf").c_str(), nullptr);
            _exit(127);
        }
        // Answering when a connection is taken; gone when the port was taken first.
        while (!answers()) {
            if (waitpid(process_, nullptr, WNOHANG) != 0) {
                process_ = 0;
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    bool answers() const {
        const int probe = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{.sin_family = AF_INET,
                            .sin_port = htons(static_cast<uint16_t>(port_)),
                            .sin_addr = {htonl(INADDR_LOOPBACK)},
                            .sin_zero = {}};
        const bool connected = connect(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        close(probe);
        return connected;
    }

    void write(const std::string& name, const std::string& content) const {
        std::ofstream(folder_ + "/" + name) << content;
    }

    std::string read(const std::string& name) const {
        std::ifstream file(folder_ + "/" + name);
        std::ostringstream content;
        content << file.rdbuf();
        return content.str();
    }

    std::string workers_;
    std::string folder_ = "/tmp/pellora-nginx-XXXXXX";
    int port_ = 0;
    pid_t process_ = 0;
};

}  // namespace pellora
