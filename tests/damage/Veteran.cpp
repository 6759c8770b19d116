/*
 * Builds a data folder by running the app on it. Prepared files go in first, a short launch lets
 * the app store its own data, and fixed values are then written into the databases and the saved
 * game. A second launch takes the tour with preferences that record the keys they are asked for,
 * and these are saved as a table. The fixed values are written once more at the end, since the
 * tour plays on and changes them.
 */
#include "damage/Veteran.h"

#include <fstream>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "damage/Launch.h"
#include "damage/Tour.h"
#include "platform/storage/DiskFiles.h"
#include "platform/storage/SqlitePreferences.h"

namespace pellora::damage {

namespace fs = std::filesystem;
using nlohmann::json;
using platform::Sqlite;

namespace {
using Samples = std::map<std::string, Sqlite::Value, std::less<>>;

/// Notes every key that is read.
class WatchedPreferences : public platform::SqlitePreferences {
public:
    WatchedPreferences(const fs::path& file, Samples& samples) : SqlitePreferences(file), samples_(samples) {}

    // emplace keeps a sample that is already there, while the typed getters overwrite it, so the
    // type of a real read wins in either order.
    bool hasKey(std::string_view key) const override {
        samples_.emplace(key, std::int64_t{1});
        return SqlitePreferences::hasKey(key);
    }
    int getInt(std::string_view key, int fallback) const override {
        samples_[std::string(key)] = std::int64_t{fallback};
        return SqlitePreferences::getInt(key, fallback);
    }
    float getFloat(std::string_view key, float fallback) const override {
        samples_[std::string(key)] = double{fallback};
        return SqlitePreferences::getFloat(key, fallback);
    }
    std::string getString(std::string_view key, std::string_view fallback) const override {
        samples_[std::string(key)] = std::string(fallback);
        return SqlitePreferences::getString(key, fallback);
    }

private:
    Samples& samples_;
};

/// Read while the app is made, before anything can watch, or only by players of earlier versions.
Samples earlyKeys() {
    Samples samples{{"UserID", "an-old-id"}};
    for (const char* key : {"DebugABTest", "FirstTime", "IsDeveloperUser", "InputType", "TutorialSeen",
                            "TutorialPassed", "hideMe", "isAdfree", "Gems", "HighScore"}) {
        samples[key] = std::int64_t{1};
    }
    return samples;
}

/// The best score is low enough for a place below the first hundred.
void enrich(const fs::path& dataDir) {
    Sqlite prefs(dataDir / "preferences.db");
    prefs.run(
        "UPDATE prefs SET value = json_set(value, '$.currency', 5000, '$.maxScore', 9000) "
        "WHERE key = 'UserProfileData'");
    prefs.run(
        "REPLACE INTO prefs VALUES ('VisualTutorialCompleted', 1), ('TutorialShown', 1), "
        "('WandOnboardingShown', 1), ('PreviousMilestone', 25000), ('TargetMilestone', 50000), "
        "('ColorUnlockMilestone', 4)");
    // Needs the row that an earlier launch has stored: at() throws when there is none. The id ties
    // the cloud document below to this player.
    const Sqlite::Value userId = prefs.run("SELECT value FROM prefs WHERE key = 'userId'").at(0).at(0);
    Sqlite(dataDir / "cloud.db")
        .run("REPLACE INTO documents VALUES ('UserDataRestore', ?, ?)",
             {userId, R"({"coins":500,"maxExp":-100,"isAdFree":-100,"gameRestore":-100,"score":100})"});

    json game = json::parse(fixture("two-open-lines.sav"));
    // 100 points short of the target milestone of 50000 set above.
    game["score"] = 49'900;
    writeFile(dataDir / "gamedata.sav", game.dump());
}

void tourAndListKeys(const fs::path& dataDir) {
    const fs::path file = dataDir / "preferences.db";
    Samples samples = earlyKeys();
    Launch{dataDir, installDate.addDays(1)}.runHere([&] {
        // Writes still held by the old preferences must reach the file before a second object
        // opens it.
        platform::prefs().flush();
        connectPort<platform::Preferences, WatchedPreferences>(file, samples);
        EXPECT_THAT(tourTheApp(), testing::IsEmpty()) << "The tour no longer fits the screens";
    });

    Sqlite prefs(file);
    // No type is declared for sample, so SQLite keeps each value as it was bound: an integer stays
    // an integer and text stays text.
    prefs.run("CREATE TABLE wanted(key TEXT PRIMARY KEY, sample)");
    for (const auto& [key, sample] : samples) prefs.run("INSERT INTO wanted VALUES (?, ?)", {key, sample});
    // Real values replace the fallbacks noted during the tour, and stored keys that it did not
    // read are added.
    prefs.run("REPLACE INTO wanted SELECT key, value FROM prefs");
}
}  // namespace

void makeVeteran(const fs::path& dataDir) {
    writeFile(dataDir / "settings.json", R"({"country": "Vietnam"})");
    writeFile(dataDir / "remote-config.json", fixture("every-record.json"));
    ASSERT_TRUE(Launch{dataDir}.succeeds([] { runFor(6); }));
    Sqlite(dataDir / "cloud.db").run(fixture("ranks/players.sql"));
    enrich(dataDir);
    // The keys are gathered in the memory of this process, so it also writes them to the file
    // itself.
    ASSERT_TRUE(Process([&] { tourAndListKeys(dataDir); }).succeeds());
    enrich(dataDir);
}

std::string fixture(const std::string& name) {
    return platform::readFile(fs::path(PELLORA_SOURCE_DIR) / "tests/play/fixtures" / name).value();
}

void writeFile(const fs::path& file, const std::string& content) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
}

void copyFolder(const fs::path& from, const fs::path& to) {
    // The folder itself stays, since it may be a file system of its own.
    fs::create_directories(to);
    // fs::copy without an overwrite option fails on a file that exists, so the old contents go
    // first. The source must not lie inside the target, or it would be deleted here.
    for (const auto& entry : fs::directory_iterator(to)) fs::remove_all(entry.path());
    fs::copy(from, to, fs::copy_options::recursive);
}

}  // namespace pellora::damage
