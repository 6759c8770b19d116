// The leaderboards' queries on a crowded database.
#include <benchmark/benchmark.h>

#include "CrowdedServer.h"
#include "platform/cloud/sql/SqliteDatabase.h"
#include "platform/cloud/sql/Statements.h"
#include "support/Answers.h"
#include "support/LeaderboardQueries.h"
#include "support/PlatformTest.h"

namespace pellora::platform {
namespace {

constexpr int profileCount = 1'000'000;

/// Straight into the table, with the indexes built afterwards: many times faster than the cloud's requests.
void fillWithProfiles(const std::filesystem::path& file) {
    SqliteDatabase database(file);
    database.start();
    database.run({"PRAGMA journal_mode = OFF"});
    database.run({"PRAGMA synchronous = OFF"});
    database.run({"PRAGMA cache_size = -500000"});
    for (const auto& index :
         database.run({"SELECT name FROM sqlite_schema WHERE sql LIKE 'CREATE INDEX%'"})) {
        database.run({"DROP INDEX " + index.front()});
    }

    database.run({"BEGIN"});
    for (int i = 0; i < profileCount; ++i) {
        database.run({"INSERT INTO documents VALUES ($1, $2, $3)",
                      {profileCollection, std::to_string(i), sampleProfile(i).dump()}});
    }
    for (const SqlStatement& statement : schemaStatements(database.dialect())) database.run(statement);
    database.run({"COMMIT"});
}

/// Changes whenever a kept database would be out of date.
std::string fingerprint() {
    std::string recipe = sampleProfile(profileCount).dump();
    for (const auto& statement : schemaStatements(SqliteDatabase("").dialect())) recipe += statement.text;
    return fmt::format("{:x}", std::hash<std::string>()(recipe));
}

/// Filled by the first run and kept in the build folder for later ones.
std::filesystem::path crowdedDataDir() {
    namespace fs = std::filesystem;
    const fs::path kept = fs::read_symlink("/proc/self/exe").parent_path() / "bench-data";
    fs::path folder = kept / fingerprint();
    if (fs::exists(folder)) return folder;

    fmt::print(stderr, "Filling {} with {} profiles, once\n", kept.string(), profileCount);
    const fs::path unfinished = kept / "unfinished";
    fs::remove_all(kept);
    fs::create_directories(unfinished);
    fillWithProfiles(unfinished / "cloud.db");
    fs::rename(unfinished, folder);
    return folder;
}

/// A data folder whose game plays on the crowded shared server, through the game server as every game does.
std::filesystem::path sharedDataDir() {
    const std::filesystem::path folder = crowdedServerFolder("game");
    std::ofstream(folder / "settings.json") << Fields{{"cloudUrl", crowdedServer().url()}}.dump();
    return folder;
}

/// From asking until the documents are on the main thread.
void fetchTopHundred(benchmark::State& state, const Query& board, const std::filesystem::path& dataDir) {
    const Engine engine(repeatableEngine());
    open({.dataDir = dataDir, .scripted = true});
    const auto fetch = [&board] {
        return answerTo<Answer<std::vector<Document>>>(cloud(), &Cloud::find, topHundred(board)).value;
    };
    fetch();  // The first request opens the file.
    for ([[maybe_unused]] auto iteration : state) {
        if (fetch().size() != 100) {
            state.SkipWithError("The board is not full");
            break;
        }
    }
}

void TopHundred(benchmark::State& state) {
    fetchTopHundred(state, globalBoard(), crowdedDataDir());
}
BENCHMARK(TopHundred)->Unit(benchmark::kMillisecond)->UseRealTime();

void TopHundredOnServer(benchmark::State& state) {
    fetchTopHundred(state, globalBoard(), sharedDataDir());
}
BENCHMARK(TopHundredOnServer)->Unit(benchmark::kMillisecond)->UseRealTime();

void TopHundredOfCountry(benchmark::State& state) {
    fetchTopHundred(state, countryBoard(), crowdedDataDir());
}
BENCHMARK(TopHundredOfCountry)->Unit(benchmark::kMillisecond)->UseRealTime();

void TopHundredOfCountryOnServer(benchmark::State& state) {
    fetchTopHundred(state, countryBoard(), sharedDataDir());
}
BENCHMARK(TopHundredOfCountryOnServer)->Unit(benchmark::kMillisecond)->UseRealTime();

void TopHundredOfLeague(benchmark::State& state) {
    fetchTopHundred(state, leagueBoard(), crowdedDataDir());
}
BENCHMARK(TopHundredOfLeague)->Unit(benchmark::kMillisecond)->UseRealTime();

void TopHundredOfLeagueOnServer(benchmark::State& state) {
    fetchTopHundred(state, leagueBoard(), sharedDataDir());
}
BENCHMARK(TopHundredOfLeagueOnServer)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace pellora::platform
