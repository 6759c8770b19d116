// Neither a kill nor a full disk loses what was stored.
#include <atomic>
#include <csignal>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

#include "damage/Launch.h"
#include "damage/Tour.h"
#include "damage/Veteran.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "foundation/json/Json.h"
#include "platform/Notices.h"
#include "platform/Platform.h"
#include "platform/storage/DiskFiles.h"
#include "platform/storage/Sqlite.h"
#include "play/Monkey.h"
#include "play/WayBack.h"
#include "services/AppManager.h"
#include "services/profile/CurrentProfile.h"
#include "session/save/GameDataModel.h"
#include "support/Playing.h"
#include "support/SmallDisk.h"
#include "support/TempFolder.h"
#include "support/Ui.h"

namespace pellora::damage {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

/// What the app has finished storing, in memory that the test shares with its processes.
struct Stored {
    std::atomic<int> gems;
    std::atomic<int> score;
    std::atomic<int> saves;
};

class Loss : public testing::Test {
protected:
    ~Loss() override { ::munmap(stored, sizeof *stored); }

    /// A player past the tutorials, in a game with a few pieces placed.
    void SetUp() override {
        writeFile(sound_.path() / "gamedata.json", fixture("old-format.json"));
        ASSERT_TRUE(Launch{sound_.path()}.succeeds([this] {
            enterGame();
            runFor(3);
            playAndStore();
        }));
        soundGems_ = stored->gems;
        soundScore_ = stored->score;
        startOver();
    }

    void startOver() {
        copyFolder(sound_.path(), launch.dataDir);
        stored->gems = soundGems_;
        stored->score = soundScore_;
    }

    /// Stores a profile with one more gem, and a game with a higher score.
    static void earnAndSave() {
        currentProfile().AddCurrency(1);
        currentProfile().setScore(currentProfile().score() + 1);
        appManager().updateUserProfile(globals().userProfile, true);
        for (const bool paused : {true, false}) {
            engine().setPaused(paused);
            engine().step();
        }
    }

    void playAndStore() {
        earnAndSave();
        platform::files().drain();
        stored->gems = currentProfile().currency;
        stored->score = savedGame().score;
        ++stored->saves;
    }

    static GameDataModel savedGame() {
        const std::string text = platform::files().read("gamedata.sav").value();
        return fromJsonOrThrow<GameDataModel>(text, JsonMatch::Exact).value();
    }

    /// The next launch finds the stored profile and game, or ones with up to `gemsAhead` more gems.
    bool nothingIsLost(int gemsAhead) {
        return launch.succeeds([&] {
            // What a kill cut short is gone.
            EXPECT_FALSE(fs::exists(launch.dataDir / "gamedata.sav.tmp"));
            const GameDataModel game = savedGame();
            EXPECT_GE(game.score, stored->score);
            EXPECT_EQ(std::ssize(game.tiles), Board2d::BoardRows() * Board2d::BoardCols());
            enterGame();
            EXPECT_EQ(currentProfile().score(), game.score);
            EXPECT_GE(currentProfile().currency, stored->gems);
            EXPECT_LE(currentProfile().currency, stored->gems + gemsAhead);
            for (const auto& file : fs::directory_iterator(launch.dataDir)) {
                EXPECT_NE(file.path().extension(), platform::Files::damagedSuffix);
            }
            playAndStore();
        });
    }

    Stored* const stored =
        new (::mmap(nullptr, sizeof(Stored), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0))
            Stored{};
    const TempFolder folder;
    Launch launch{folder.path()};

private:
    const TempFolder sound_;
    int soundGems_ = 0;
    int soundScore_ = 0;
};

/// Kills the moment that the save, or a draft of it, is opened: a blind kill seldom falls into the write.
bool killAsItSaves(Process& game, const fs::path& folder) {
    constexpr int patienceMilliseconds = 10'000;
    pollfd watch{.fd = ::inotify_init(), .events = POLLIN};
    ::inotify_add_watch(watch.fd, folder.c_str(), IN_OPEN);
    std::array<char, 4096> events{};
    while (::poll(&watch, 1, patienceMilliseconds) > 0) {
        const ssize_t size = ::read(watch.fd, events.data(), events.size());
        if (size <= 0 || std::string_view(events.data(), size).find("gamedata.sav") != std::string::npos)
            break;
    }
    const bool killed = game.kill();
    ::close(watch.fd);
    return killed;
}

TEST_F(Loss, AKillLeavesTheOldOrTheNewSaveAndProfile) {
    // Few enough that the sand neither clears nor reaches the line.
    constexpr int killsPerGame = 4;
    for (const int seed : seedsToRun(12)) {
        if (seed % killsPerGame == 0) startOver();
        launch.seed = seed;
        stored->saves = 0;
        Process game([&] {
            launch.runHere([&] {
                enterGame();
                dropPiece(seed % traySlotCount, 40, 0);
                for (;;) playAndStore();
            });
        });

        // One kill in five falls into the start-up.
        const auto deadline = std::chrono::steady_clock::now() + 100s;
        while (seed % 5 != 0 && stored->saves == 0 && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(1ms);
        }
        std::this_thread::sleep_for(Random(seed).range(0, 200'000) * 1us);
        ASSERT_TRUE(seed % 2 == 0 ? game.kill() : killAsItSaves(game, launch.dataDir)) << "seed " << seed;
        if (fs::exists(launch.dataDir / "gamedata.sav.tmp"))
            fmt::print("seed {}: the kill left a draft\n", seed);
        ASSERT_TRUE(nothingIsLost(1)) << "seed " << seed;
    }
}

/// While it lasts, no file of this process grows past that size.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes) {
        std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &before_);
        const rlimit limit{bytes, before_.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk() { ::setrlimit(RLIMIT_FSIZE, &before_); }

private:
    rlimit before_{};
};

TEST_F(Loss, AFullDiskLeavesWhatWasStored) {
    constexpr int rounds = 30;
    const auto play = [] {
        dropPiece(1, 40, 0);
        for (int round = 0; round < rounds; ++round) earnAndSave();
    };
    // From no room at all to room for everything but the saved game.
    for (const rlim_t room : {0, 5'000, 40'000, 300'000}) {
        SCOPED_TRACE(room);
        startOver();
        const auto soundSave = platform::readFile(launch.dataDir / "gamedata.sav");
        const auto fillsUpInPlay = [&] {
            std::optional<FullDisk> full;
            launch.runHere([&] {
                enterGame();
                full.emplace(room);
                play();
            });
        };
        const auto isFullAtTheStart = [&] {
            const FullDisk full(room);
            try {
                launch.runHere([&] {
                    enterGame();
                    play();
                });
            } catch (const platform::StartError&) {
                // Too little room to open the preferences: the player is told so.
            }
        };
        EXPECT_TRUE(Process(fillsUpInPlay).succeeds());
        EXPECT_TRUE(Process(isFullAtTheStart).succeeds());
        EXPECT_TRUE(platform::readFile(launch.dataDir / "gamedata.sav") == soundSave);
        EXPECT_TRUE(nothingIsLost(2 * rounds));
    }
}

TEST_F(Loss, WhatAFullDiskRefusedIsStoredOnceThereIsRoom) {
    ASSERT_TRUE(launch.succeeds([this] {
        enterGame();
        {
            const FullDisk full(0);
            earnAndSave();
        }
        stored->gems = currentProfile().currency;
        stored->score = currentProfile().score();
    }));
    EXPECT_TRUE(nothingIsLost(0));
}

TEST_F(Loss, ARefusedSaveIsToldOnceKeptAndStoredOnceTheDiskTakesIt) {
    constexpr std::uintmax_t diskBytes = 32 << 20;
    constexpr uid_t nobody = 65'534;
    constexpr int rounds = 3;
    SmallDisk disk(launch.dataDir, diskBytes);
    if (!disk.mounted()) GTEST_SKIP() << disk.whyNot();
    struct Trouble {
        const char* name;
        std::function<void()> begin;
        std::function<void()> end;
        const char* told;
    };
    const Trouble troubles[] = {
        {"full", [&] { disk.leave(0); }, [&] { disk.makeRoom(); },
         "Your progress can't be saved: the disk is full."},
        {"read-only", [&] { disk.setReadOnly(true); }, [&] { disk.setReadOnly(false); },
         "Your progress can't be saved: the disk is read-only."},
        // Another user, while root stays the saved one to come back to.
        {"no permission", [] { ASSERT_EQ(::setresuid(-1, nobody, -1), 0); },
         [] { ASSERT_EQ(::setresuid(-1, 0, -1), 0); },
         "Your progress can't be saved: the game may not write to its folder."},
    };
    for (const Trouble& trouble : troubles) {
        SCOPED_TRACE(trouble.name);
        startOver();
        ASSERT_TRUE(launch.succeeds([&] {
            std::vector<std::string> told;
            platform::notices().add(appOwner(), [&](const std::string& text) { told.push_back(text); });
            enterGame();
            trouble.begin();
            for (int round = 0; round < rounds; ++round) earnAndSave();
            platform::files().drain();
            engine().step();
            EXPECT_THAT(told, testing::ElementsAre(trouble.told));
            EXPECT_TRUE(showsText(trouble.told));
            // What the player was shown is what the quit must store.
            trouble.end();
            stored->gems = currentProfile().currency;
            stored->score = currentProfile().score();
        }));
        EXPECT_TRUE(nothingIsLost(0));
    }
}

/// The gems and the best score in the stored profile, read as the next launch would.
std::pair<int, int> storedGemsAndBest(const fs::path& dataDir) {
    platform::Sqlite preferences(dataDir / "preferences.db");
    const auto rows = preferences.run("SELECT value FROM prefs WHERE key = 'UserProfileData'");
    const auto profile = nlohmann::json::parse(std::get<std::string>(rows.at(0).at(0)));
    return {profile.at("currency").get<int>(), profile.at("maxScore").get<int>()};
}

/// DAMAGE_MINUTES=60 plays for an hour.
int minutesToPlay(int usual) {
    const char* wanted = std::getenv("DAMAGE_MINUTES");
    return wanted ? parseNumber<int>(wanted).value() : usual;
}

TEST_F(Loss, PlayOnLittleRoomKeepsTheGemsAndTheBestScoreStoredAsShown) {
    constexpr std::uintmax_t diskBytes = 32 << 20;
    constexpr int framesPerCheck = 600;
    const int frames = minutesToPlay(2) * 60 * 60;
    SmallDisk disk(launch.dataDir, diskBytes);
    if (!disk.mounted()) GTEST_SKIP() << disk.whyNot();
    // The first leaves room for the journals, a save and its draft; the second not even for the draft.
    for (const std::uintmax_t room : {1 << 20, 200 << 10}) {
        SCOPED_TRACE(room);
        startOver();
        disk.leave(room);
        ASSERT_TRUE(launch.succeeds([&] {
            enterGame();
            play::Monkey monkey(room);
            for (int frame = 0; frame < frames && !play::playerHasLeft(); frame += framesPerCheck) {
                monkey.play(framesPerCheck);
                const UserProfile& shown = currentProfile();
                ASSERT_EQ(storedGemsAndBest(launch.dataDir), std::pair(shown.currency, shown.maxScore))
                    << "after " << frame << " frames";
            }
        }));
    }
}

}  // namespace
}  // namespace pellora::damage
