// Many players at once on one shared leaderboard server, each with a connection and the game's own requests.
#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <random>
#include <thread>

#include <benchmark/benchmark.h>

#include "CrowdedServer.h"
#include "platform/cloud/sql/PlayerDocuments.h"
#include "platform/cloud/sql/PostgresDatabase.h"
#include "support/LeaderboardQueries.h"

namespace pellora::platform {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int crowd = 2'000;
/// How long a player waits between two requests, on average: a player who keeps opening boards.
constexpr std::chrono::milliseconds thinkTime{1'000};
constexpr std::chrono::seconds defaultRun{60};

enum Operation { GlobalBoard, LeagueBoard, CountryBoard, OwnRank, OwnProfile, operationCount };
constexpr std::array<const char*, operationCount> operationNames{"global", "league", "country", "rank",
                                                                 "write"};

/// What one player does: it opens each board and counts its rank there, as the game does, and writes its
/// profile.
class Player {
public:
    Player(int number, const std::string& url)
        : database_(url),
          documents_(crowdedServerFolder("players") / fmt::format("{}.json", number)),
          profile_(sampleProfile(number)),
          random_(static_cast<std::mt19937::result_type>(number)) {
        profile_["userId"] = fmt::format("crowd-{}", number);
        // Every player of the sample's first country, and of its first day, is hidden.
        profile_["country"] = fmt::format("Country {}", 1 + number % 149);
        const DateTime installed = *DateTime::parse(profile_["installDt"].get<std::string>());
        league_ = globalBoard()
                      .where("installDt", Is::AtLeast, installed.format("yyyy-MM-dd 00:00:00"))
                      .where("installDt", Is::AtMost, installed.addDays(1).format("yyyy-MM-dd 23:59:59"));
        country_ = Query(profileCollection)
                       .where("hideMe", Is::Equal, -100)
                       .where("country", Is::Equal, profile_["country"].get<std::string>());
    }

    /// Connects, and makes sure that its profile is there. Connecting is not timed: a game connects once.
    void join() {
        timed(OwnProfile, GlobalBoard, 120s);
        milliseconds = {};
    }

    void play(const std::atomic<bool>& playing) {
        // Each board and the count of players above on it, then the profile.
        static constexpr std::array<std::pair<Operation, Operation>, 7> round{{{GlobalBoard, GlobalBoard},
                                                                               {OwnRank, GlobalBoard},
                                                                               {LeagueBoard, LeagueBoard},
                                                                               {OwnRank, LeagueBoard},
                                                                               {CountryBoard, CountryBoard},
                                                                               {OwnRank, CountryBoard},
                                                                               {OwnProfile, GlobalBoard}}};
        std::uniform_int_distribution<int> pause(0, 2 * static_cast<int>(thinkTime.count()));
        std::this_thread::sleep_for(std::chrono::milliseconds(pause(random_)));
        for (size_t step = random_() % round.size(); playing; ++step) {
            const auto [operation, board] = round[step % round.size()];
            timed(operation, board, 8s);
            std::this_thread::sleep_for(std::chrono::milliseconds(pause(random_)));
        }
    }

    std::array<std::vector<double>, operationCount> milliseconds;
    int errors = 0;
    std::string lastError;

private:
    const Query& boardOf(Operation board) const {
        static const Query global = globalBoard();
        return board == LeagueBoard ? league_ : board == CountryBoard ? country_ : global;
    }

    void timed(Operation operation, Operation board, std::chrono::seconds limit) {
        const auto began = Clock::now();
        try {
            database_.beginRequest(Deadline(limit, never_));
            run(operation, board);
            milliseconds[operation].push_back(
                std::chrono::duration<double, std::milli>(Clock::now() - began).count());
        } catch (const std::exception& error) {
            ++errors;
            lastError = error.what();
            database_.disconnect();
        }
    }

    void run(Operation operation, Operation board) {
        switch (operation) {
            case GlobalBoard:
            case LeagueBoard:
            case CountryBoard:
                if (documents_.find(database_, topHundred(boardOf(operation))).empty())
                    throw std::runtime_error(fmt::format("The {} board is empty", operationNames[operation]));
                return;
            case OwnRank:
                documents_.count(database_, playersAbove(boardOf(board), profile_["maxScore"].get<int>()));
                return;
            case OwnProfile:
                profile_["maxScore"] = profile_["maxScore"].get<int>() + 1;
                documents_.commit(
                    database_,
                    WriteBatch().set(profileCollection, profile_["userId"].get<std::string>(), profile_));
                return;
            case operationCount: break;
        }
    }

    PostgresDatabase database_;
    PlayerDocuments documents_;
    Fields profile_;
    Query league_{profileCollection};
    Query country_{profileCollection};
    std::mt19937 random_;
    const Deadline::Cutoff never_{Clock::time_point::max()};
};

double percentile(std::vector<double>& values, double fraction) {
    if (values.empty()) return 0;
    const auto place =
        values.begin() + static_cast<std::ptrdiff_t>(fraction * static_cast<double>(values.size() - 1));
    std::nth_element(values.begin(), place, values.end());
    return *place;
}

/// The most server connections that the players' login holds, sampled until `watching` turns false.
int mostConnections(const PostgresServer& server, const std::atomic<bool>& watching) {
    int most = 0;
    while (watching) {
        const auto held = server.ownerValue("SELECT count(*) FROM pg_stat_activity WHERE usename = $1",
                                            {PostgresServer::login});
        most = std::max(most, std::stoi(held.value_or("0")));
        std::this_thread::sleep_for(50ms);
    }
    return most;
}

/// PELLORA_CROWD_SECONDS shortens the run for a quick look.
std::chrono::seconds runLength() {
    const char* seconds = std::getenv("PELLORA_CROWD_SECONDS");
    return seconds ? std::chrono::seconds(std::atoi(seconds)) : defaultRun;
}

void SharedCloudCrowd(benchmark::State& state) {
    const PostgresServer& server = crowdedServer();
    std::vector<std::unique_ptr<Player>> players;
    for (int number = 0; number < crowd; ++number)
        players.push_back(std::make_unique<Player>(number, server.url()));

    // Joining is not timed: a game connects once and then keeps its connection. Players arrive a few at a
    // time.
    std::vector<std::thread> threads;
    std::atomic<int> next = 0;
    for (int arriving = 0; arriving < 32; ++arriving) {
        threads.emplace_back([&] {
            for (int number = next++; number < crowd; number = next++) players[number]->join();
        });
    }
    for (std::thread& thread : threads) thread.join();
    threads.clear();
    int unjoined = 0;
    std::string why;
    for (auto& player : players) {
        if (std::exchange(player->errors, 0) == 0) continue;
        ++unjoined;
        why = std::exchange(player->lastError, {});
    }
    if (unjoined > 0)
        return state.SkipWithError(fmt::format("{} players could not join: {}", unjoined, why).c_str());

    for ([[maybe_unused]] auto iteration : state) {
        std::atomic<bool> playing = true;
        int most = 0;
        std::thread watcher([&] { most = mostConnections(server, playing); });
        const auto began = Clock::now();
        for (auto& player : players) threads.emplace_back([&player, &playing] { player->play(playing); });
        std::this_thread::sleep_for(runLength());
        playing = false;
        for (std::thread& thread : threads) thread.join();
        const double seconds = std::chrono::duration<double>(Clock::now() - began).count();
        watcher.join();

        int errors = 0;
        double requests = 0;
        for (const auto& player : players) {
            errors += player->errors;
            if (!player->lastError.empty()) state.SetLabel(player->lastError);
        }
        for (int operation = 0; operation < operationCount; ++operation) {
            std::vector<double> all;
            for (const auto& player : players) {
                all.insert(all.end(), player->milliseconds[operation].begin(),
                           player->milliseconds[operation].end());
            }
            requests += static_cast<double>(all.size());
            state.counters[fmt::format("{}_p50_ms", operationNames[operation])] = percentile(all, 0.5);
            state.counters[fmt::format("{}_p99_ms", operationNames[operation])] = percentile(all, 0.99);
        }
        state.counters["requests_per_s"] = requests / seconds;
        state.counters["errors"] = errors;
        state.counters["server_connections"] = most;
    }
}
BENCHMARK(SharedCloudCrowd)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
}  // namespace pellora::platform
