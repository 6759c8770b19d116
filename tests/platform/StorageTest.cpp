/*
 * Checks what the preferences, files, event log and SQLite stores keep on disk, largely by making
 * the disk fail under them. FullDisk caps the size of files for this process, while SmallDisk puts
 * a small disk in place of the data folder that can be filled or made read-only; tests that need
 * it stop the engine, set it up, restart on it, and are skipped where it cannot be mounted.
 * restart() shows what really reached the disk. File changes run in order off the main thread and
 * report back on a frame, whereas a preferences flush answers at once.
 */
#include <csignal>
#include <fstream>
#include <future>

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include "platform/cloud/sql/SqliteDatabase.h"
#include "platform/storage/JournalMover.h"
#include "platform/storage/SqlitePreferences.h"
#include "support/PlatformTest.h"
#include "support/SmallDisk.h"

namespace pellora::platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// While it exists, writes fail beyond the first 64 KiB of any file.
class FullDisk {
public:
    // 200,000 bytes are about three times the limit of 65,536, so a file with this content cannot
    // be completed.
    static inline const std::string tooMuch = std::string(200'000, 'x');

    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &before_);
        // The hard limit stays as it was, as an unprivileged process could not raise it again
        // afterwards.
        const rlimit small{64 << 10, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FullDisk() {
        // The limit goes up before the old handler returns: by default SIGXFSZ ends the process.
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    rlimit before_{};
    // Set by the initializer, which runs before the constructor's body lowers the limit. With the
    // signal ignored, a write beyond the limit returns an error instead of ending the process.
    sighandler_t handler_ = std::signal(SIGXFSZ, SIG_IGN);
};

using PreferencesTest = PlatformTest;
using FilesTest = PlatformTest;
using EventLogTest = PlatformTest;

TEST_F(PreferencesTest, ValuesKeepTheirTypesAndDeletionsHoldOverARestart) {
    // The length is given because the text holds a zero byte, where a plain C string would end; é
    // takes two of the 29 bytes.
    const std::string text("é'; DROP TABLE prefs\0 and on", 29);
    prefs().setInt("int", -2'147'483'648);
    prefs().setFloat("float", 0.85f);
    prefs().setString("text", text);
    prefs().setString("digits", "12");
    prefs().setString("empty", "");
    prefs().setInt("deleted", 1);
    // Stored first, so that the deletion has to remove a value on the disk and not just a pending
    // change.
    prefs().flush();
    prefs().deleteKey("deleted");
    restart();

    EXPECT_EQ(prefs().getInt("int"), -2'147'483'648);
    EXPECT_EQ(prefs().getFloat("float"), 0.85f);
    EXPECT_EQ(prefs().getString("text"), text);
    EXPECT_EQ(prefs().getInt("digits", 7), 7);
    EXPECT_EQ(prefs().getString("empty", "fallback"), "");
    EXPECT_FALSE(prefs().hasKey("deleted"));

    prefs().deleteAll();
    prefs().setInt("after", 1);
    restart();
    EXPECT_FALSE(prefs().hasKey("int"));
    EXPECT_TRUE(prefs().hasKey("after"));
}

TEST_F(PreferencesTest, AKillKeepsExactlyWhatWasFlushed) {
    // A SQLite connection must not be carried through fork(), and the engine's threads would not
    // exist in the child.
    stopEngine();
    if (fork() == 0) {
        SqlitePreferences store(dataDir() / "preferences.db");
        store.setInt("gems", 150);
        store.flush();
        store.setInt("gems", 0);
        // No destructor runs, so the 0 gets no late chance of being stored; the child also ends
        // here and cannot run on through the test.
        std::raise(SIGKILL);
    }
    wait(nullptr);
    restart();
    EXPECT_EQ(prefs().getInt("gems"), 150);
}

TEST_F(PreferencesTest, ADamagedFileIsKeptAsideAndTheGameStarts) {
    prefs().setString("profile", std::string(20'000, 'p'));
    restart();
    const std::string sound = files().read("preferences.db").value();
    // Three kinds of damage: no database at all, a file cut in half, and a file whose first 4,096
    // bytes are sound but whose next 4,096 are overwritten, so that its header still looks right.
    const std::string damages[] = {
        "not a database at all",
        sound.substr(0, sound.size() / 2),
        std::string(sound).replace(4096, 4096, 4096, '\xFF'),
    };
    for (const std::string& damaged : damages) {
        stopEngine();
        writeDataFile("preferences.db", damaged);
        restart();
        EXPECT_TRUE(files().read("preferences.db.damaged") == damaged);
        EXPECT_FALSE(prefs().hasKey("profile"));
        prefs().setInt("new", 1);
        EXPECT_TRUE(prefs().flush());
    }
}

TEST_F(PreferencesTest, OnAFullDiskAFlushStoresNothingAndIsMadeUpLater) {
    // Opens a connection of its own to see the disk; prefs() would answer with the pending value.
    const auto storedGems = [this] {
        return SqlitePreferences(dataDir() / "preferences.db").getInt("gems", 0);
    };
    prefs().setInt("gems", 150);
    prefs().flush();
    {
        const FullDisk full;
        prefs().setInt("gems", 100);
        prefs().setString("profile", FullDisk::tooMuch);
        // The 100 would fit by itself, but it shares the flush with the long text and must fail
        // with it: the disk keeps 150, and the next flush stores 100 without a new setInt.
        EXPECT_FALSE(prefs().flush());
        EXPECT_EQ(prefs().getInt("gems"), 100);
    }
    EXPECT_EQ(storedGems(), 150);
    EXPECT_TRUE(prefs().flush());
    EXPECT_EQ(storedGems(), 100);
}

/// Its journal and the journal's index, in bytes.
std::uintmax_t journalBytes(const std::filesystem::path& store) {
    std::uintmax_t bytes = 0;
    for (const char* companion : {"-wal", "-shm"}) {
        std::error_code missing;
        const std::uintmax_t size = std::filesystem::file_size(store.string() + companion, missing);
        // On an error file_size returns the largest possible number, so a missing file has to be
        // left out of the sum.
        if (!missing) bytes += size;
    }
    return bytes;
}

TEST_F(PreferencesTest, TheStoresJournalsStaySmallOverManyCommits) {
    // 1,500 commits of over 3,000 bytes write more than 4.5 million bytes, against a bound of
    // 262,144, so a journal that just grew would be caught.
    constexpr int commits = 1'500;
    constexpr std::uintmax_t mostJournalBytes = 256 << 10;
    const std::string profile(3'000, 'p');

    SqliteDatabase cloud(dataDir() / "cloud.db");
    cloud.start();
    struct Store {
        const char* file;
        std::function<void(int)> commit;
    };
    const Store stores[] = {
        {"preferences.db",
         [&](int round) {
             prefs().setString("UserProfileData", profile + std::to_string(round));
             ASSERT_TRUE(prefs().flush());
         }},
        {"cloud.db",
         [&](int round) {
             cloud.run({"BEGIN IMMEDIATE"});
             cloud.run(
                 {"INSERT INTO documents (collection, id, body) VALUES ($1, $2, $3) "
                  "ON CONFLICT (collection, id) DO UPDATE SET body = excluded.body",
                  {std::string("UserProfile_Global"), std::string("me"),
                   "\"" + profile + std::to_string(round) + "\""}});
             cloud.run({"COMMIT"});
         }},
    };
    for (const Store& store : stores) {
        SCOPED_TRACE(store.file);
        std::uintmax_t largest = 0;
        for (int round = 0; round < commits; ++round) {
            store.commit(round);
            largest = std::max(largest, journalBytes(dataDir() / store.file));
        }
        EXPECT_LE(largest, mostJournalBytes);
    }
}

TEST_F(PreferencesTest, AJournalMovedOnItsOwnConnectionStartsAfreshAtTheNextCommitWithNothingLost) {
    const std::filesystem::path file = dataDir() / "moved.db";
    Sqlite store(file);
    store.run("CREATE TABLE kept(key INTEGER PRIMARY KEY, value)");
    JournalMover mover(file);
    // The mover has its own connection to this file, so a commit can find it locked and has to
    // wait instead of failing.
    store.waitForWriters(std::chrono::seconds(10));
    const auto commit = [&store](std::int64_t key) {
        store.transaction([&] {
            // Writing a key again replaces its row, so the row count at the end equals the highest
            // key, although key 1 is written twice.
            store.run("REPLACE INTO kept VALUES (?, ?)", {key, std::string(3'000, 'v')});
        });
    };

    std::int64_t keys = 0;
    while (store.journalBytes() < Sqlite::journalBytesKept / 2) commit(++keys);
    const std::int64_t longest = store.journalBytes();
    // The journal's header, which a restart writes anew (with its checkpoint's number and salt).
    const auto header = [&file] {
        std::ifstream journal(file.string() + "-wal", std::ios::binary);
        std::string bytes(32, '\0');
        journal.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return bytes;
    };
    const std::string before = header();
    ASSERT_TRUE(mover.moveNow());
    // Started afresh by the mover, so that the commit after it need not sync the header.
    EXPECT_NE(header(), before);
    commit(1);
    EXPECT_LT(store.journalBytes(), longest / 2);

    // Asked for without waiting, while commits go on: none of them fails or is lost.
    for (int round = 0; round < 200; ++round) {
        commit(++keys);
        if (store.journalBytes() >= Sqlite::journalBytesKept / 2) mover.request();
    }
    EXPECT_EQ(store.run("SELECT count(*) FROM kept"), (std::vector<Sqlite::Row>{{keys}}));
    store.checkIntegrity();
}

/// What a disk does to the game's data while it is in trouble.
struct DiskTrouble {
    const char* name;
    std::function<void(SmallDisk&)> begin;
    WriteTrouble told;
    /// Open files are written on; only new ones are refused.
    bool refusesOpenFiles;
};

// A full disk fails the flush of the open store as well; a read-only one refuses the new file of a
// save, while the store is still written.
const DiskTrouble diskTroubles[] = {
    {"full", [](SmallDisk& disk) { disk.leave(0); }, WriteTrouble::DiskFull, true},
    {"read-only", [](SmallDisk& disk) { disk.setReadOnly(true); }, WriteTrouble::ReadOnly, false},
};

TEST_F(PreferencesTest, ARefusedChangeIsToldOnceKeptAndStoredOnceTheDiskTakesIt) {
    constexpr std::uintmax_t diskBytes = 4 << 20;
    for (const DiskTrouble& trouble : diskTroubles) {
        SCOPED_TRACE(trouble.name);
        stopEngine();
        SmallDisk disk(dataDir(), diskBytes);
        if (!disk.mounted()) GTEST_SKIP() << disk.whyNot();
        restart();
        shownNotices.clear();
        prefs().setInt("gems", 150);
        ASSERT_TRUE(prefs().flush());
        files().write("gamedata.sav", "old");
        // The old content has to be on the disk before the trouble begins, or it could not be
        // found there afterwards.
        files().drain();

        trouble.begin(disk);
        std::vector<Files::Written> outcomes;
        const auto note = [&](Files::Written written) { outcomes.push_back(written); };
        // Two rounds, so that a notice told twice would show. The gems go to 100, then to 99, and
        // 99 is the value that has to survive.
        for (int round = 0; round < 2; ++round) {
            files().write("gamedata.sav", FullDisk::tooMuch, appOwner(), note);
            prefs().setInt("gems", 100 - round);
            prefs().setString("profile", FullDisk::tooMuch);
            EXPECT_EQ(prefs().flush(), !trouble.refusesOpenFiles);
            files().drain();
            runFrames(1);
        }
        ASSERT_EQ(outcomes.size(), 2);
        for (const Files::Written& outcome : outcomes) EXPECT_EQ(outcome.trouble, trouble.told);
        // Saves are told by the game, which knows whether the file matters.
        if (trouble.refusesOpenFiles) {
            EXPECT_THAT(shownNotices, ElementsAre(toldText(trouble.told)));
        } else {
            EXPECT_THAT(shownNotices, IsEmpty());
        }
        EXPECT_EQ(prefs().getInt("gems"), 99);
        EXPECT_EQ(files().read("gamedata.sav"), "old");

        disk.setReadOnly(false);
        disk.makeRoom();
        EXPECT_TRUE(prefs().flush());
        files().write("gamedata.sav", FullDisk::tooMuch);
        restart();
        EXPECT_EQ(prefs().getInt("gems"), 99);
        EXPECT_TRUE(prefs().getString("profile") == FullDisk::tooMuch);
        EXPECT_TRUE(files().read("gamedata.sav") == FullDisk::tooMuch);
        stopEngine();
    }
    restart();
}

TEST_F(PreferencesTest, ACloudDocumentThatTheDiskRefusesIsToldAndWrittenLater) {
    stopEngine();
    SmallDisk disk(dataDir(), 4 << 20);
    if (!disk.mounted()) GTEST_SKIP() << disk.whyNot();
    restart();
    SqliteDatabase cloud(dataDir() / "cloud.db");
    cloud.start();
    const auto write = [&] {
        cloud.run({"BEGIN IMMEDIATE"});
        // A plain INSERT, so a row left over from the refused attempt would make the second one
        // fail on its key.
        cloud.run({"INSERT INTO documents (collection, id, body) VALUES ($1, $2, $3)",
                   {std::string("UserProfile_Global"), std::string("me"), "\"" + FullDisk::tooMuch + "\""}});
        cloud.run({"COMMIT"});
    };

    disk.leave(0);
    EXPECT_THROW(write(), SqliteError);
    // As the cloud's worker does after a failure.
    cloud.disconnect();
    runFrames(1);
    EXPECT_THAT(shownNotices, ElementsAre(toldText(WriteTrouble::DiskFull)));

    disk.makeRoom();
    cloud.start();
    write();
    EXPECT_EQ(cloud.run({"SELECT count(*) FROM documents"}), std::vector<SqlDatabase::Row>{{"1"}});
    stopEngine();
}

TEST_F(FilesTest, ChangesRunInOrderOffTheMainThreadAndQueriesSeeThem) {
    std::promise<void> go;
    // Holds back the changes to this file until go is set, so they are still waiting when another
    // file is asked for.
    files().writeWith("save", [gate = go.get_future().share()] {
        gate.wait();
        return "first";
    });
    files().keepAside("save");
    files().write("save", "second");
    files().write("inbox/b", "");
    files().write("inbox/a", "");
    files().remove("inbox/b");
    // Would hang if it waited for changes to other files.
    EXPECT_FALSE(files().exists("other"));
    // Has to come before the questions about save, which would otherwise wait for the gate
    // forever.
    go.set_value();

    EXPECT_THAT(files().list("inbox"), ElementsAre("inbox/a"));
    EXPECT_EQ(files().read("save"), "second");
    EXPECT_EQ(files().read("save.damaged"), "first");
    EXPECT_EQ(files().read("missing"), std::nullopt);
}

TEST_F(FilesTest, AFailedWriteIsReportedAndLeavesTheOldContent) {
    std::vector<bool> outcomes;
    const auto note = [&](bool written) { outcomes.push_back(written); };
    const FullDisk full;
    files().write("saves/game", "old", appOwner(), note);
    files().write("saves/game", FullDisk::tooMuch, appOwner(), note);
    files().writeWith(
        "saves/game", []() -> std::string { throw std::runtime_error("no text"); }, appOwner(), note);
    // After the 3 bytes of "old" another 65,533 would fit, so finding exactly "old" below means
    // that no part of the append stays behind. It has no callback, so the content is the proof.
    files().append("saves/game", FullDisk::tooMuch);
    runFrames(1);

    EXPECT_THAT(outcomes, ElementsAre(true, false, false));
    EXPECT_EQ(files().read("saves/game"), "old");
    EXPECT_THAT(files().list("saves"), ElementsAre("saves/game"));
}

TEST_F(FilesTest, NoNameLeavesTheDataFolder) {
    // The last name starts inside the folder but comes out as ../up: the first .. cancels Images,
    // the second leaves the folder.
    for (const char* name : {"", "/etc/passwd", "../up", "Images/../../up"}) {
        EXPECT_THROW(files().write(name, ""), std::invalid_argument) << name;
    }
}

TEST_F(EventLogTest, WritesOneLineForEachEventAndRotatesBySizeAcrossRuns) {
    eventLog().record("analytics", "New_Start", {});
    // The line break is escaped, so the event stays on one line, and the byte that is not UTF-8
    // becomes a replacement character.
    eventLog().record("crash", "log", {{"line", "a\n\xFF"}});
    const std::string firstLines = R"({"service":"analytics","name":"New_Start","params":{}})"
                                   "\n"
                                   R"({"service":"crash","name":"log","params":{"line":"a\n�"}})"
                                   "\n";
    EXPECT_EQ(files().read("events.jsonl"), firstLines);

    // Each of the two events carries half the limit, so the second goes over it together with what
    // is there before. It is written in the next run, so the size found on the disk has to count.
    const nlohmann::json half = {{"text", std::string(FileEventLog::sizeLimit / 2, 'x')}};
    eventLog().record("test", "older", half);
    restart();
    eventLog().record("test", "newer", half);
    EXPECT_THAT(eventNames(""), ElementsAre("newer"));
    EXPECT_TRUE(files().read("events.1.jsonl").value().starts_with(firstLines));
}

TEST_F(EventLogTest, LeavesTheLastRoomOnTheDiskToTheGame) {
    stopEngine();
    SmallDisk disk(dataDir(), 4 << 20);
    if (!disk.mounted()) GTEST_SKIP() << disk.whyNot();
    restart();
    // Some room is left, but less than the reserve, so the event is dropped and not made up for
    // later.
    disk.leave(FileEventLog::keptFreeBytes / 2);
    eventLog().record("test", "dropped", {});
    disk.makeRoom();
    eventLog().record("test", "kept", {});
    EXPECT_THAT(eventNames("test"), ElementsAre("kept"));
    stopEngine();
}

}  // namespace
}  // namespace pellora::platform
