// Whatever the stored and remote data hold, the app starts, shows its screens and can be played.
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "damage/Launch.h"
#include "damage/Mutator.h"
#include "damage/Tour.h"
#include "damage/Veteran.h"
#include "platform/storage/DiskFiles.h"
#include "play/WayBack.h"
#include "support/TempFolder.h"

namespace pellora::damage {
namespace {

namespace fs = std::filesystem;
using platform::readFile;
using platform::Sqlite;

void mutateFile(const fs::path& file, Mutator& mutator) {
    writeFile(file, mutator.document(readFile(file).value()));
}

void mutateSaves(const fs::path& dataDir, Mutator& mutator) {
    mutateFile(dataDir / "gamedata.sav", mutator);
    mutateFile(dataDir / "store.json", mutator);
    if (mutator.oneIn(4)) writeFile(dataDir / "gamedata.json", mutator.document(fixture("old-format.json")));
    writeFile(dataDir / "inbox/news.json",
              mutator.document(R"({"from":"us","title":"Hello","body":"Play"})"));
}

void mutatePreferences(const fs::path& dataDir, Mutator& mutator) {
    Sqlite prefs(dataDir / "preferences.db");
    for (const Sqlite::Row& row : prefs.run("SELECT key, sample FROM wanted ORDER BY key")) {
        // It ends the tour on the splash.
        if (row[0] == Sqlite::Value("BlockingScreen") && !mutator.oneIn(16)) continue;
        const Sqlite::Value value = mutator.stored(row[1]);
        if (value != row[1]) prefs.run("REPLACE INTO prefs VALUES (?, ?)", {row[0], value});
    }
}

void mutateRemoteConfig(const fs::path& dataDir, Mutator& mutator) {
    mutateFile(dataDir / "remote-config.json", mutator);
    Sqlite(dataDir / "preferences.db").run("DELETE FROM prefs WHERE key = 'lastFCFetchDt'");
}

void mutateCloud(const fs::path& dataDir, Mutator& mutator) {
    Sqlite cloud(dataDir / "cloud.db");
    for (const Sqlite::Row& row : cloud.run("SELECT rowid, body FROM documents ORDER BY rowid")) {
        const std::string body = mutator.document(std::get<std::string>(row[1]));
        // The indexes refuse a body that is not JSON.
        cloud.run("UPDATE documents SET body = ?1 WHERE rowid = ?2 AND json_valid(?1)", {body, row[0]});
    }
}

struct Target {
    const char* name;
    void (*mutate)(const fs::path& dataDir, Mutator&);
};

constexpr Target targets[] = {{"saves", mutateSaves},
                              {"preferences", mutatePreferences},
                              {"remote config", mutateRemoteConfig},
                              {"cloud documents", mutateCloud}};
constexpr int combinations = 1 << std::size(targets);

/// The seed's low bits choose the targets; with none of them set, the databases' bytes are damaged instead.
void mutate(const fs::path& dataDir, int seed, Mutator& mutator) {
    fmt::print("seed {}:", seed);
    for (std::size_t i = 0; i < std::size(targets); ++i) {
        if ((seed >> i & 1) == 0) continue;
        fmt::print(" [{}]", targets[i].name);
        targets[i].mutate(dataDir, mutator);
    }
    if (seed % combinations == 0) {
        fmt::print(" [database files]");
        for (const fs::path& file : {dataDir / "preferences.db", dataDir / "cloud.db"}) {
            writeFile(file, mutator.bytes(readFile(file).value()));
        }
    }
    fmt::print("\n");
}

void tour() {
    const std::vector<std::string> missed = tourTheApp();
    if (!missed.empty()) fmt::print("  not shown: {}\n", fmt::join(missed, " "));
}

/// What the launches had to give up of the veteran's data, for the log of a long run.
void reportLosses(const fs::path& dataDir) {
    Sqlite prefs(dataDir / "preferences.db");
    const auto replaced = prefs.run("SELECT key FROM prefs WHERE key LIKE '%.damaged' ORDER BY key");
    for (const Sqlite::Row& row : replaced) fmt::print("  replaced: {}\n", std::get<std::string>(row[0]));
    for (const auto& entry : fs::directory_iterator(dataDir)) {
        const std::string name = entry.path().filename().string();
        if (name.ends_with(".damaged")) fmt::print("  kept aside: {}\n", name);
    }
}

void resumeAndPlace() {
    runFor(6);
    play::findWayBackAndPlace();
}

TEST(Mutation, NothingStoredOrFetchedStopsTheGame) {
    const TempFolder sound;
    ASSERT_NO_FATAL_FAILURE(makeVeteran(sound.path()));

    for (const int seed : seedsToRun(combinations)) {
        const TempFolder mutant;
        copyFolder(sound.path(), mutant.path());
        Mutator mutator(seed);
        mutate(mutant.path(), seed, mutator);
        if (const char* keep = std::getenv("DAMAGE_KEEP")) {
            copyFolder(mutant.path(), fs::path(keep) / fmt::format("mutant-{}", seed));
        }

        // The cached leaderboards last a few minutes; the daily bonus comes after a night.
        const DateTime date = installDate.addDays(1).addSeconds(mutator.oneIn(4) ? 60 : 86'400);
        // What the first launch fetched or stored takes its full effect in the second.
        const Launch first{mutant.path(), date, seed};
        const Launch second{mutant.path(), date.addDays(1), seed};
        EXPECT_TRUE(first.succeeds(tour) && second.succeeds(resumeAndPlace)) << "with seed " << seed;
        reportLosses(mutant.path());
    }
}

}  // namespace
}  // namespace pellora::damage
