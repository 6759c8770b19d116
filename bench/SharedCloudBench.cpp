// Many players at once on the shared leaderboards, through nginx with TLS and the game server, and the same
// crowd beside clients that do every harm they can.
#include <atomic>
#include <cstdlib>
#include <fstream>
#include <random>
#include <thread>

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <nlohmann/json.hpp>
#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

#include "CrowdedServer.h"
#include "OpenLoopCrowd.h"
#include "support/GameServer.h"
#include "support/LeaderboardQueries.h"
#include "support/Nginx.h"
#include "support/Visitor.h"

namespace pellora {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;

constexpr int crowd = 2'000;
constexpr int abusers = 200;
constexpr std::chrono::seconds defaultRun{60};

enum Operation {
    GlobalBoard,
    LeagueBoard,
    CountryBoard,
    GlobalRank,
    LeagueRank,
    CountryRank,
    OwnProfile,
    operationCount
};
constexpr std::array<const char*, operationCount> operationNames{
    "global", "league", "country", "global_rank", "league_rank", "country_rank", "write"};

std::string playerId(int number) {
    return fmt::format("crowd-{}", number);
}
std::string secretOf(int number) {
    return fmt::format("crowd-secret-{:040}", number);
}

/// What one honest player asks: each board and its rank on it, as the game does when the player opens the
/// leaderboards, and now and then its own profile.
class HonestPlayer {
public:
    explicit HonestPlayer(int number)
        : number_(number), profile_(platform::sampleProfile(number)), step_(static_cast<size_t>(number)) {
        profile_["userId"] = playerId(number);
        // Every player of the sample's first country, and of its first day, is hidden.
        profile_["country"] = fmt::format("Country {}", 1 + number % 149);
        const DateTime installed = *DateTime::parse(profile_["installDt"].get<std::string>());
        from_ = installed.addDays(-30).format("yyyy-MM-dd 00:00:00");
        until_ = installed.addDays(1).format("yyyy-MM-dd 23:59:59");
    }

    std::string saveBody() const {
        return json{{"player", playerId(number_)}, {"secret", secretOf(number_)}, {"profile", profile_}}
            .dump();
    }

    CrowdRequest next() {
        // A write every 28 requests: a player who refreshes the boards four times writes once.
        static constexpr std::array<Operation, 28> round = [] {
            std::array<Operation, 28> steps{};
            for (size_t step = 0; step < steps.size(); ++step) steps[step] = Operation(step % 6);
            steps[27] = OwnProfile;
            return steps;
        }();
        const Operation operation = round[step_++ % round.size()];
        if (operation == OwnProfile) {
            profile_["maxScore"] = profile_["maxScore"].get<int>() + 1;
            return {OwnProfile, "/v1/profile/save", saveBody()};
        }
        json body{{"versioned", true}};
        if (operation == LeagueBoard || operation == LeagueRank) {
            body["from"] = from_;
            body["until"] = until_;
        }
        if (operation == CountryBoard || operation == CountryRank) body["country"] = profile_["country"];
        if (operation <= CountryBoard) {
            body["limit"] = 100;
            body["player"] = playerId(number_);
            body["secret"] = secretOf(number_);
            return {operation, "/v1/board", body.dump()};
        }
        body["above"] = profile_["maxScore"];
        return {operation, "/v1/rank", body.dump()};
    }

private:
    int number_;
    platform::Fields profile_;
    std::string from_, until_;
    size_t step_ = 0;
};

/// A board must hold rows to count as answered.
bool answered(int kind, long status, const std::string& body) {
    if (status != 200) return false;
    if (kind > CountryBoard) return true;
    const json answer = json::parse(body, nullptr, false);
    return answer.is_object() && answer["rows"].is_array() && !answer["rows"].empty();
}

/// PELLORA_CROWD_SECONDS shortens the runs for a quick look.
std::chrono::seconds runLength() {
    const char* seconds = std::getenv("PELLORA_CROWD_SECONDS");
    return seconds ? std::chrono::seconds(std::atoi(seconds)) : defaultRun;
}

/// PELLORA_CROWD_WARM_UP=0 lets every player connect in the first seconds that count, as after a restart.
std::chrono::seconds warmUp() {
    const char* seconds = std::getenv("PELLORA_CROWD_WARM_UP");
    return seconds ? std::chrono::seconds(std::atoi(seconds)) : CrowdSettings{}.warmUp;
}

/// The most memory that the process ever held, in MB.
double peakMegabytes(pid_t process) {
    std::ifstream status(fmt::format("/proc/{}/status", process));
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;
    }
    return 0;
}

/// The most database connections that the server's login held, sampled until `watching` turns false.
int mostConnections(const PostgresServer& database, const std::atomic<bool>& watching) {
    int most = 0;
    while (watching) {
        const auto held = database.ownerValue("SELECT count(*) FROM pg_stat_activity WHERE usename = $1",
                                              {PostgresServer::login});
        most = std::max(most, std::stoi(held.value_or("0")));
        std::this_thread::sleep_for(50ms);
    }
    return most;
}

/// Keeps the calling thread to the last quarter of the cores. The abusers run there, as they would on
/// machines of their own: a burst of their own work, TLS and 16 KB bodies, then cannot take every core of the
/// deployment and of the players' clients.
void keepToAbusersCores() {
    cpu_set_t allowed;
    if (sched_getaffinity(0, sizeof allowed, &allowed) != 0) return;
    std::vector<int> cores;
    for (int core = 0; core < CPU_SETSIZE; ++core) {
        if (CPU_ISSET(core, &allowed)) cores.push_back(core);
    }
    if (cores.size() < 4) return;
    cpu_set_t set;
    CPU_ZERO(&set);
    for (std::size_t each = cores.size() - (cores.size() + 3) / 4; each < cores.size(); ++each)
        CPU_SET(cores[each], &set);
    sched_setaffinity(0, sizeof set, &set);
}

/// The database with its million profiles, one server process and nginx in front, with every honest player's
/// profile saved once.
struct Deployment {
    GameServer& server = crowdedServer();
    PostgresServer& database = server.database();
    Nginx nginx{{server.port()}, "auto"};
    std::vector<HonestPlayer> players;

    Deployment() {
        for (int number = 0; number < crowd; ++number) players.emplace_back(number);
        // Joining is not timed: a game saves its profile once when it starts. Players arrive a few at a time.
        std::atomic<int> next = 0, failed = 0;
        std::string why;
        std::vector<std::thread> threads;
        for (int arriving = 0; arriving < 16; ++arriving) {
            threads.emplace_back([&] {
                for (int number = next++; number < crowd; number = next++) {
                    Visitor visitor(crowdAddress(1, number), nginx.port(), nginx.certificate());
                    const auto answer = visitor.post("/v1/profile/save", players[number].saveBody());
                    if (answer.status != 200 && failed++ == 0) why = answer.body + answer.failure;
                }
            });
        }
        for (std::thread& thread : threads) thread.join();
        if (failed > 0)
            throw std::runtime_error(fmt::format("{} players could not join: {}", failed.load(), why));
    }

    CrowdSettings settings(std::chrono::milliseconds thinkTime, std::chrono::seconds length) {
        return {.players = crowd,
                .kinds = operationCount,
                .thinkTime = thinkTime,
                .warmUp = warmUp(),
                .length = length,
                .port = nginx.port(),
                .certificate = nginx.certificate(),
                .next = [this](int number) { return players[static_cast<size_t>(number)].next(); },
                .accept = answered};
    }
};

Deployment& deployment() {
    static Deployment once;
    return once;
}

/// The crowd's figures as counters: each operation's p50 and p99, the rate, the errors.
double report(benchmark::State& state, const CrowdFigures& figures, const std::string& prefix = "") {
    double worst = 0;
    for (int operation = 0; operation < operationCount; ++operation) {
        const double p99 = figures.percentile(operation, 0.99);
        state.counters[fmt::format("{}{}_p50_ms", prefix, operationNames[operation])] =
            figures.percentile(operation, 0.5);
        state.counters[fmt::format("{}{}_p99_ms", prefix, operationNames[operation])] = p99;
        worst = std::max(worst, p99);
    }
    state.counters[prefix + "requests_per_s"] = figures.requestsPerSecond();
    state.counters[prefix + "errors"] = figures.errors;
    if (figures.errors > 0) state.SetLabel(figures.commonErrors());
    return worst;
}

/// Runs `during` beside the crowd, and reports the database connections and the server's memory too.
template <class Beside>
CrowdFigures watchedRun(benchmark::State& state, Deployment& deployment, std::chrono::milliseconds thinkTime,
                        Beside&& beside) {
    std::atomic<bool> watching = true;
    int most = 0;
    std::thread watcher([&] { most = mostConnections(deployment.database, watching); });
    beside(watching);
    const CrowdFigures figures = runCrowd(deployment.settings(thinkTime, runLength()));
    watching = false;
    watcher.join();
    state.counters["database_connections"] = most;
    state.counters["server_MB"] = peakMegabytes(deployment.server.pid());
    return figures;
}

/// Whether every p99 stayed under 50 ms, with no error.
bool withinBudget(const CrowdFigures& figures) {
    double worst = 0;
    for (int operation = 0; operation < operationCount; ++operation)
        worst = std::max(worst, figures.percentile(operation, 0.99));
    fmt::print(stderr, "{:.0f} requests/s on {} new connections: the worst p99 {:.1f} ms, {} errors {}\n",
               figures.requestsPerSecond(), figures.connections, worst, figures.errors,
               figures.commonErrors());
    return worst < 50 && figures.errors == 0;
}

void SharedCloudCrowd(benchmark::State& state) {
    Deployment& shared = deployment();
    for ([[maybe_unused]] auto iteration : state) {
        const CrowdFigures figures = watchedRun(state, shared, 1'000ms, [](const std::atomic<bool>&) {});
        report(state, figures);

        // The capacity: the crowd asks faster, for a shorter while, until a p99 passes 50 ms; or slower,
        // until none does.
        const bool within = withinBudget(figures);
        double capacity = within ? figures.requestsPerSecond() : 0;
        const std::vector<int> faster{2'250, 2'500, 2'750, 3'000, 3'500, 4'000, 6'000, 8'000},
            slower{1'750, 1'500, 1'250, 1'000, 700, 500};
        for (const int rate : within ? faster : slower) {
            const CrowdFigures tried =
                runCrowd(shared.settings(std::chrono::milliseconds(crowd * 1'000 / rate),
                                         std::min<std::chrono::seconds>(20s, runLength())));
            if (withinBudget(tried) != within) {
                if (!within) capacity = tried.requestsPerSecond();
                break;
            }
            if (within) capacity = tried.requestsPerSecond();
        }
        state.counters["capacity_requests_per_s"] = capacity;
    }
}
BENCHMARK(SharedCloudCrowd)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

/// Every harm that a client can do through the public port, one after another, until told to stop.
class Abuser {
public:
    Abuser(int number, const Nginx& nginx)
        : number_(number),
          nginx_(nginx),
          visitor_(crowdAddress(2, number), nginx.port(), nginx.certificate()) {}

    void run(const std::atomic<bool>& going) {
        // An abuser's own work is done on machines of its own. Here it keeps to a few cores at the lowest
        // priority, and still asks as fast as it is answered.
        keepToAbusersCores();
        setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 19);
        while (going) {
            switch (step_++ % 12) {
                case 0:  // a flood of new ids
                    for (int id = 0; id < 20 && going; ++id)
                        save(fmt::format("abuser-{}-{}", number_, fresh_++));
                    break;
                case 1:  // wrong secrets, for an id that it made and for ids that it guesses
                    for (int guess = 0; guess < 20 && going; ++guess) {
                        const std::string id = guess % 2 ? fmt::format("abuser-{}-0", number_)
                                                         : fmt::format("guessed-{}-{}", number_, fresh_);
                        visitor_.post(
                            "/v1/profile/read",
                            json{{"player", id}, {"secret", fmt::format("guess-{:040}", fresh_++)}}.dump());
                    }
                    break;
                case 2:  // a request that never ends its header
                    visitor_.exchange("POST /v1/board HTTP/1.1\r\nHost: x\r\n", true, 4, 1s, 10s);
                    break;
                case 3:  // a body that never ends
                    visitor_.exchange("POST /v1/board HTTP/1.1\r\nHost: x\r\nContent-Length: 10000\r\n\r\n{",
                                      true, 1, 1s, 10s);
                    break;
                case 4:  // 16 KB bodies at full rate
                    for (int body = 0; body < 20 && going; ++body) {
                        visitor_.post("/v1/feedback/save", json{{"player", ownId()},
                                                                {"secret", ownSecret()},
                                                                {"feedback", std::string(16'000, 'x')}}
                                                               .dump());
                    }
                    break;
                case 5:  // documents that are not JSON, not UTF-8, hold NaN, or nest without end
                    visitor_.post("/v1/board", "{\"versioned\": tru");
                    visitor_.post("/v1/board",
                                  "{\"country\": \"\xff\xfe\", \"versioned\": true, \"limit\": 5}");
                    visitor_.post("/v1/rank", "{\"above\": NaN, \"versioned\": true}");
                    visitor_.post("/v1/board", std::string(5'000, '[') + std::string(5'000, ']'));
                    break;
                case 6: {  // one gift taken twice at once
                    const std::string take =
                        json{{"player", ownId()}, {"secret", ownSecret()}, {"gift", {{"coins", 500}}}}.dump();
                    std::thread other([&] {
                        Visitor twin(visitor_.address(), nginx_.port(), nginx_.certificate());
                        twin.post("/v1/gift/take", take);
                    });
                    visitor_.post("/v1/gift/take", take);
                    other.join();
                    break;
                }
                case 7: {  // a picture address that points inward
                    platform::Fields profile = platform::sampleProfile(number_);
                    profile["userId"] = ownId();
                    profile["userImgUrl"] = "http://127.0.0.1:5432/../../etc/passwd\"><script>";
                    visitor_.post(
                        "/v1/profile/save",
                        json{{"player", ownId()}, {"secret", ownSecret()}, {"profile", profile}}.dump());
                    break;
                }
                case 8: {  // bare connections that say nothing
                    std::vector<int> sockets;
                    for (int connection = 0; connection < 50; ++connection)
                        sockets.push_back(visitor_.connectTcp());
                    std::this_thread::sleep_for(2s);
                    for (int socket : sockets) {
                        if (socket >= 0) close(socket);
                    }
                    break;
                }
                case 9:  // the database's own protocol, and raw bytes
                    visitor_.exchange(std::string("\0\0\0\x08\x04\xd2\x16\x2f", 8), false, 1 << 20, {}, 2s);
                    visitor_.exchange(std::string("\0\0\0\x08\x04\xd2\x16\x2f", 8), true, 1 << 20, {}, 2s);
                    break;
                case 10:  // other methods and paths
                    visitor_.request("/v1/board", "", "GET");
                    visitor_.post("/v1/../admin", "{}");
                    break;
                default:  // a full-speed stream of board reads
                    for (int read = 0; read < 50 && going; ++read)
                        visitor_.post("/v1/board", R"({"versioned": true, "limit": 100})");
                    break;
            }
        }
    }

private:
    std::string ownId() const { return fmt::format("abuser-{}", number_); }
    std::string ownSecret() const { return fmt::format("abuser-secret-{:040}", number_); }

    void save(const std::string& id) {
        platform::Fields profile = platform::sampleProfile(number_);
        profile["userId"] = id;
        visitor_.post("/v1/profile/save",
                      json{{"player", id}, {"secret", ownSecret()}, {"profile", profile}}.dump());
    }

    int number_;
    const Nginx& nginx_;
    Visitor visitor_;
    int step_ = 0;
    int fresh_ = 0;
};

/// How many requests nginx has logged from the abusers' addresses, those of `crowdAddress(2, …)`.
long abusiveRequests(const Nginx& nginx) {
    const std::string log = nginx.accessLog();
    const std::string from = "\n127.2.";
    long count = 0;
    for (std::size_t at = log.find(from); at != std::string::npos; at = log.find(from, at + 1)) ++count;
    return count;
}

void HostileCrowd(benchmark::State& state) {
    Deployment& shared = deployment();
    for ([[maybe_unused]] auto iteration : state) {
        const long abusiveBefore = abusiveRequests(shared.nginx);
        const auto began = std::chrono::steady_clock::now();
        std::vector<std::thread> threads;
        std::vector<std::unique_ptr<Abuser>> abusive;
        for (int number = 0; number < abusers; ++number)
            abusive.push_back(std::make_unique<Abuser>(number, shared.nginx));
        std::atomic<bool> going = true;
        const CrowdFigures figures = watchedRun(state, shared, 1'000ms, [&](const std::atomic<bool>&) {
            for (int number = 0; number < abusers; ++number) {
                threads.emplace_back([&, number] { abusive[static_cast<size_t>(number)]->run(going); });
            }
        });
        going = false;
        for (std::thread& thread : threads) thread.join();
        const std::chrono::duration<double> lasted = std::chrono::steady_clock::now() - began;
        state.counters["abusive_requests_per_s"] =
            static_cast<double>(abusiveRequests(shared.nginx) - abusiveBefore) / lasted.count();
        report(state, figures, "honest_");
    }
}
BENCHMARK(HostileCrowd)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
}  // namespace pellora
