// Stored text that is nearly right, or far too large, costs only what is wrong with it.
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/resource.h>

#include "damage/Launch.h"
#include "damage/Tour.h"
#include "damage/Veteran.h"
#include "foundation/scenes/SceneLoadingManager.h"
#include "platform/storage/Sqlite.h"
#include "services/profile/CurrentProfile.h"
#include "session/save/GameDataManager.h"
#include "support/TempFolder.h"

namespace pellora::damage {
namespace {

namespace fs = std::filesystem;
using platform::Sqlite;

constexpr int soundGems = 5'000;
constexpr int soundBest = 9'000;

// Reads the profile's text straight from the database, or gives an empty text if there is no such
// row.
std::string storedProfile(const fs::path& dataDir) {
    const auto rows =
        Sqlite(dataDir / "preferences.db").run("SELECT value FROM prefs WHERE key = 'UserProfileData'");
    return rows.empty() ? "" : std::get<std::string>(rows.at(0).at(0));
}

// The text is bound as a parameter, so quotes and invalid bytes reach the row without escaping.
void storeProfile(const fs::path& dataDir, const std::string& text) {
    Sqlite(dataDir / "preferences.db").run("REPLACE INTO prefs VALUES ('UserProfileData', ?)", {text});
}

// A row under this key means that the app gave up the whole profile and set it aside, not just one
// field.
bool hasDamagedProfile(const fs::path& dataDir) {
    return !Sqlite(dataDir / "preferences.db")
                .run("SELECT key FROM prefs WHERE key = 'UserProfileData.damaged'")
                .empty();
}

/// The player's document in the cloud, as the leaderboards read it.
nlohmann::json cloudCopy(const fs::path& dataDir, const std::string& userId) {
    // Without a matching document the result is a null JSON value, which SetUp checks before it
    // edits the copy.
    const auto rows =
        Sqlite(dataDir / "cloud.db")
            .run("SELECT body FROM documents WHERE collection = 'UserProfile_Global' AND id = ?", {userId});
    return rows.empty() ? nlohmann::json() : nlohmann::json::parse(std::get<std::string>(rows.at(0).at(0)));
}

/// A player with gems and a best score, whose profile has reached the cloud.
class DamagedText : public testing::Test {
protected:
    void SetUp() override {
        // A real first start creates the profile and its cloud copy; the steps below only edit
        // what it wrote.
        ASSERT_TRUE(Launch{sound_.path()}.succeeds([] { runFor(20); }));
        nlohmann::json profile = nlohmann::json::parse(storedProfile(sound_.path()));
        profile["currency"] = soundGems;
        profile["maxScore"] = soundBest;
        profile["firstName"] = "Sandy";
        profile["avatar"] = "7";
        storeProfile(sound_.path(), profile.dump());
        Sqlite(sound_.path() / "preferences.db")
            .run(
                "REPLACE INTO prefs VALUES ('VisualTutorialCompleted', 1), ('TutorialShown', 1), "
                "('WandOnboardingShown', 1)");
        userId_ = profile["userId"];
        nlohmann::json copy = cloudCopy(sound_.path(), userId_);
        ASSERT_FALSE(copy.is_null()) << "The first start writes the cloud copy";
        // The copy gets the score, name and avatar but not the gems, so a test that loses the
        // local profile can expect just these three back.
        copy["maxScore"] = soundBest;
        copy["firstName"] = "Sandy";
        copy["avatar"] = "7";
        Sqlite(sound_.path() / "cloud.db")
            .run("UPDATE documents SET body = ? WHERE collection = 'UserProfile_Global' AND id = ?",
                 {copy.dump(), userId_});
        startOver();
    }

    void startOver() { copyFolder(sound_.path(), launch.dataDir); }

private:
    const TempFolder sound_;
    // Must stay declared above `launch`, whose initializer reads its path: members are built in
    // the order of declaration.
    const TempFolder folder_;

protected:
    /// A day later, so that the profile is due in the cloud again.
    Launch launch{folder_.path(), installDate.addDays(1)};
    std::string userId_;
};

// Damages one field at a time, in two ways, and starts the app on each result.
TEST_F(DamagedText, ABadByteOrANaNInTheProfileCostsOnlyItsField) {
    const nlohmann::json sound = nlohmann::json::parse(storedProfile(launch.dataDir));
    for (const auto& [field, value] : sound.items()) {
        // The byte 0xff never occurs in valid UTF-8, and NaN is not a JSON value, so a strict
        // parser refuses the whole text for either.
        for (const char* bad : {"\"Sand\xff\"", "NaN"}) {
            SCOPED_TRACE(fmt::format("{} = {}", field, bad));
            startOver();
            nlohmann::json damaged = sound;
            // The library cannot write such values itself: dump() throws on invalid UTF-8 and
            // turns NaN into null. So a marker is written and then swapped in the text:
            // "currency":5000 becomes "currency":"@" and then "currency":NaN. The search takes the
            // first marker, so no earlier value may be "@".
            damaged[field] = "@";
            std::string text = damaged.dump();
            text.replace(text.find("\"@\""), 3, bad);
            storeProfile(launch.dataDir, text);

            ASSERT_TRUE(launch.succeeds([&] {
                runFor(8);
                const UserProfile& shown = currentProfile();
                EXPECT_EQ(shown.userId, userId_);
                // Only damage to the gems themselves may cost gems.
                if (field != "currency") {
                    EXPECT_EQ(shown.currency, soundGems);
                }
                // Checked for each field, even when the score or the name is the damaged one; the
                // cloud copy holds both.
                EXPECT_GE(shown.maxScore, soundBest);
                EXPECT_EQ(shown.firstName, "Sandy");
            }));
            EXPECT_FALSE(hasDamagedProfile(launch.dataDir));
            // The upload that follows the damaged start must not lower the score in the cloud.
            EXPECT_GE(cloudCopy(launch.dataDir, userId_)["maxScore"].get<int>(), soundBest);
        }
    }
}

TEST_F(DamagedText, AProfileThatCannotBeReadComesBackFromTheCloudBeforeTheCloudIsWritten) {
    const std::string sound = storedProfile(launch.dataDir);
    // The first text breaks off halfway, so it is not valid JSON. The second is still valid JSON,
    // but 50 MiB of trailing spaces make it far too long.
    for (const std::string& damaged :
         {sound.substr(0, sound.size() / 2), sound + std::string(50 << 20, ' ')}) {
        SCOPED_TRACE(damaged.size());
        storeProfile(launch.dataDir, damaged);
        ASSERT_TRUE(launch.succeeds([&] {
            runFor(25);
            EXPECT_EQ(currentProfile().maxScore, soundBest);
            EXPECT_EQ(currentProfile().firstName, "Sandy");
            EXPECT_EQ(currentProfile().avatar, "7");
        }));
        EXPECT_TRUE(hasDamagedProfile(launch.dataDir));
        // A fresh profile uploaded before the download would have replaced the only remaining copy
        // of this score.
        EXPECT_EQ(cloudCopy(launch.dataDir, userId_)["maxScore"], soundBest);
        startOver();
    }
}

/// What the device may hold, as on a phone with little memory.
constexpr rlim_t memoryBytes = rlim_t{1} << 30;

TEST_F(DamagedText, TheLargestFileThatEachCapAllowsStillStartsTheGameInAGibibyte) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "The address sanitizer reserves more than the limit";
#endif
    const std::size_t saveCap = GameDataManager::largestSave;
    constexpr std::size_t booksCap = 256 << 10;
    // Repeats the entry as often as fits, then puts the tail in place of the last comma. With "[",
    // size 6, "0" and "]" it grows to "[0,0," and returns "[0,0]", 5 bytes. At least one entry
    // must fit, or pop_back would cut the opening text.
    const auto listOf = [](std::string text, std::size_t size, const std::string& entry,
                           const std::string& tail) {
        while (text.size() + entry.size() + 1 + tail.size() <= size) text += entry + ",";
        text.pop_back();
        return text + tail;
    };
    /// Either a file's content or, without a file, the length of the profile's name.
    struct Case {
        const char* name;
        const char* file;
        std::string content;
        // Whether a copy ending in ".damaged" must exist afterwards; a case that leaves it out
        // expects none.
        bool keptAside;
        std::size_t nameBytes = 0;
    };
    // As long as a preference may be, with its key.
    constexpr std::size_t preferenceCap = 1 << 20;
    // What the cap leaves once the key and the sound profile are counted.
    const std::size_t nameRoom =
        preferenceCap - storedProfile(launch.dataDir).size() - std::strlen("UserProfileData");
    // Every file once could be this large.
    constexpr std::size_t oldCap = 62 << 20;
    const std::string tile = R"({"row":96,"column":79,"BaseColorIndex":999,"DarkenFactor":0.8})";
    const std::string pieces =
        R"("pieces":[{"Index":0,"Id":3,"ColorIndex":[0],"IsActive":true},)"
        R"({"Index":1,"Id":3,"ColorIndex":[1],"IsActive":true},{"Index":2,"Id":3,"ColorIndex":[2],"IsActive":true}])";
    // Size alone does not decide: at the same cap a list of numbers is set aside, since a number
    // is no tile, while a list of tiles is kept. The cases over a cap go one byte past it or far
    // beyond.
    const Case cases[] = {
        {"a save of numbers", "gamedata.sav",
         listOf(R"({"score":1,"comboCount":0,"pieces":[],"tiles":[)", saveCap, "0", "]}"), true},
        {"a save of tiles", "gamedata.sav",
         listOf(R"({"score":1,"comboCount":0,)" + pieces + R"(,"tiles":[)", saveCap, tile, "]}"), false},
        {"a save of one text", "gamedata.sav",
         R"({"score":1,"comboCount":0,"pieces":[],"tiles":[],"x":")" + std::string(saveCap - 64, 'x') +
             "\"}"},
        {"a save over the cap", "gamedata.sav", std::string(saveCap + 1, '['), true},
        {"a deep save", "gamedata.sav", std::string(saveCap / 2, '[') + std::string(saveCap / 2, ']'), true},
        {"books of ids", "store.json", listOf(R"({"owned":[)", booksCap, R"("pellora111")", "]}"), false},
        {"books over the cap", "store.json", std::string(booksCap + 1, ' '), true},
        {"a profile with one long name", "", "", false, nameRoom},
        {"a save as large as once allowed", "gamedata.sav",
         listOf(R"({"score":1,"comboCount":0,"pieces":[],"tiles":[)", oldCap, "0", "]}"), true},
        {"books as large as once allowed", "store.json", listOf(R"({"owned":[)", oldCap, "0", "]}"), true},
        {"a profile with a name of 50 MB", "", "", true, 50'000'000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startOver();
        // An empty file name starts with the terminating zero, which selects the profile instead.
        if (*c.file) {
            writeFile(launch.dataDir / c.file, c.content);
        } else {
            nlohmann::json profile = nlohmann::json::parse(storedProfile(launch.dataDir));
            profile["firstName"] = std::string(c.nameBytes - std::strlen("Sandy"), 'x');
            storeProfile(launch.dataDir, profile.dump());
        }
        // The limit is set inside the fork, so the test itself keeps its memory for the next case.
        Process game([&] {
            // This bounds address space, not memory in use. The fork inherits the test's mappings,
            // with the text of all cases, and they count as well.
            const rlimit limit{memoryBytes, memoryBytes};
            ASSERT_EQ(::setrlimit(RLIMIT_AS, &limit), 0);
            // Already in a process of its own, so the app runs here without a second fork.
            launch.runHere([&] {
                enterGame();
                // A lost profile's gems are known nowhere else.
                if (*c.file || !c.keptAside) {
                    EXPECT_EQ(currentProfile().currency, soundGems);
                }
                // Holds for a lost profile too, because the score comes back from the cloud.
                EXPECT_EQ(currentProfile().maxScore, soundBest);
            });
        });
        EXPECT_TRUE(game.succeeds());
        if (*c.file) {
            EXPECT_EQ(fs::exists(launch.dataDir / (std::string(c.file) + ".damaged")), c.keptAside);
        } else {
            EXPECT_EQ(hasDamagedProfile(launch.dataDir), c.keptAside);
        }
    }
}

}  // namespace
}  // namespace pellora::damage
