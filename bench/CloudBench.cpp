#include <benchmark/benchmark.h>

#include "platform/cloud/sql/SqliteDatabase.h"
#include "support/Answers.h"
#include "support/LeaderboardQueries.h"
#include "support/PlatformTest.h"

namespace pellora::platform {
namespace {

constexpr int profileCount = 1'000'000;

/// Through the cloud's own requests this would take several times as long.
void fillWithProfiles(const std::filesystem::path& file) {
    SqliteDatabase database(file);
    database.start();
    database.run({"PRAGMA journal_mode = OFF"});
    database.run({"PRAGMA cache_size = -1000000"});
    database.run({"BEGIN"});
    constexpr int perStatement = 10'000;
    for (int first = 0; first < profileCount; first += perStatement) {
        Fields profiles;
        for (int i = first; i < first + perStatement; ++i) profiles[std::to_string(i)] = sampleProfile(i);
        database.run({"INSERT INTO documents SELECT $1, key, value FROM json_each($2)",
                      {profileCollection, profiles.dump()}});
    }
    database.run({"COMMIT"});
}

/// Filled once for all the boards.
const std::filesystem::path& crowdedDataDir() {
    static const TempFolder folder;
    if (std::filesystem::is_empty(folder.path())) fillWithProfiles(folder.path() / "cloud.db");
    return folder.path();
}

/// From asking until the documents are on the main thread.
void fetchTopHundred(benchmark::State& state, const Query& board) {
    const Engine engine(repeatableEngine());
    open({.dataDir = crowdedDataDir(), .scripted = true});
    for ([[maybe_unused]] auto iteration : state) {
        const auto answer = answerTo<Answer<std::vector<Document>>>(cloud(), &Cloud::find, topHundred(board));
        if (answer.value.size() != 100) {
            state.SkipWithError("The board is not full");
            break;
        }
    }
}

void TopHundred(benchmark::State& state) {
    fetchTopHundred(state, globalBoard());
}
BENCHMARK(TopHundred)->Unit(benchmark::kMillisecond)->UseRealTime();

void TopHundredOfCountry(benchmark::State& state) {
    fetchTopHundred(state, countryBoard());
}
BENCHMARK(TopHundredOfCountry)->Unit(benchmark::kMillisecond)->UseRealTime();

void TopHundredOfLeague(benchmark::State& state) {
    fetchTopHundred(state, leagueBoard());
}
BENCHMARK(TopHundredOfLeague)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace pellora::platform
