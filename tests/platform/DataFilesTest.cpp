// What the game finds in its data folder in place of its files: pipes, devices, huge files, files that it may
// not read, and the drafts of cut-short writes.
#include <gmock/gmock.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include "platform/config/RemoteConfig.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/DiskFiles.h"
#include "platform/store/Store.h"
#include "support/Answers.h"
#include "support/PlatformTest.h"

namespace pellora::platform {
namespace {

namespace fs = std::filesystem;
using Status = FileContent::Status;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

/// The user that the game runs as on a machine where the files belong to someone else.
constexpr uid_t nobody = 65534;

/// What `work` answers in a child process that runs without privileges, where mode 000 keeps a file from
/// being read: as another user when the test runs as root, else as this one.
std::string unprivileged(const std::function<std::string()>& work) {
    int channel[2];
    if (::pipe(channel) != 0) throw std::runtime_error("Cannot make a pipe");
    // Output still in the buffers would be copied into the child by the fork and could be printed
    // twice.
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        // The order matters: once setuid has given up root, the process may no longer change its
        // groups. When the test does not run as root there is nothing to drop, and the calls are
        // skipped.
        const bool dropped = ::geteuid() != 0 ||
                             (::setgroups(0, nullptr) == 0 && ::setgid(nobody) == 0 && ::setuid(nobody) == 0);
        // A failure to drop privileges is sent back as the answer, so the caller's comparison
        // fails with a readable text instead of passing as root.
        const std::string answer = dropped ? work() : "cannot drop privileges";
        // The child leaves through _exit, so it runs neither the exit handlers nor the fixture
        // destructors that it inherited, which would otherwise clean up the parent's folder.
        const ssize_t written = ::write(channel[1], answer.data(), answer.size());
        ::_exit(written == static_cast<ssize_t>(answer.size()) ? 0 : 1);
    }
    ::close(channel[1]);
    // The loop below ends when no write end of the pipe is open any more. The parent must
    // therefore have closed its own first, or it would wait for itself forever.
    std::string answer;
    char block[256];
    for (ssize_t count; (count = ::read(channel[0], block, sizeof block)) > 0;) answer.append(block, count);
    ::close(channel[0]);
    ::waitpid(child, nullptr, 0);
    return answer;
}

// `Text` is the one kind that a reader should accept. The others stand for something that could
// block, never end, not be a file at all, or be too large.
enum class Kind { Text, Pipe, Device, Folder, Huge };

/// Puts that kind of thing at `path`.
void make(const fs::path& path, Kind kind) {
    // The assertion for the pipe is allowed because this function returns nothing. It leaves only
    // this function when it fails, and the calling test goes on.
    switch (kind) {
        case Kind::Text: std::ofstream(path) << R"({"a":1})"; return;
        // Opening a pipe for reading normally waits until someone opens it for writing, which
        // nobody does here.
        case Kind::Pipe: ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); return;
        // Reading through this link never reaches an end, so a reader has to look at the kind of
        // file before it reads.
        case Kind::Device: fs::create_symlink("/dev/zero", path); return;
        case Kind::Folder: fs::create_directory(path); return;
        // The stream creates an empty file, which is then stretched to one byte over the limit
        // without its contents being written from here.
        case Kind::Huge: fs::resize_file((std::ofstream(path), path), Files::largestFile + 1); return;
    }
}

class DataFilesTest : public PlatformTest {
protected:
    /// Why a new run does not start, or "it started".
    std::string refusal() {
        // The engine has to be down before a new run opens the same folder. Only a StartError
        // counts as a refusal; any other exception passes through and fails the test.
        restartEngine();
        try {
            open({.dataDir = dataDir(), .scripted = true});
        } catch (const StartError& error) {
            return error.what();
        }
        return "it started";
    }

    // Directory order is unspecified, so the names are sorted to let two snapshots be compared.
    // Tests take one before and one after a refused start to show that nothing was moved, added or
    // removed.
    std::vector<std::string> namesInFolder() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::recursive_directory_iterator(dataDir())) {
            names.push_back(entry.path().lexically_relative(dataDir()));
        }
        std::ranges::sort(names);
        return names;
    }
};

TEST_F(DataFilesTest, OnlyARegularFileWithinTheLimitIsRead) {
    struct Case {
        Kind kind;
        Status status;
        const char* reason;
    };
    // The text case comes first and so becomes "file1", which the checks after the loop rely on.
    const Case cases[] = {{Kind::Text, Status::Read, ""},
                          {Kind::Pipe, Status::Unfit, "not a regular file"},
                          {Kind::Device, Status::Unfit, "not a regular file"},
                          {Kind::Folder, Status::Unfit, "not a regular file"},
                          {Kind::Huge, Status::Unfit, "larger than 67108864 bytes"}};
    int number = 0;
    for (const Case& c : cases) {
        const std::string name = "file" + std::to_string(++number);
        SCOPED_TRACE(name);
        make(dataDir() / name, c.kind);
        const FileContent content = files().load(name);
        EXPECT_EQ(content.status, c.status);
        EXPECT_THAT(content.reason, HasSubstr(c.reason));
        // `read` folds every outcome but success into an empty optional; `load` is the one that
        // tells the reasons apart.
        EXPECT_EQ(files().read(name).has_value(), c.status == Status::Read);
    }
    // The text {"a":1} is 7 bytes long, so a limit of 6 refuses it and a limit of 7 still reads
    // it: the limit itself is allowed.
    EXPECT_EQ(files().load("file1", 6).status, Status::Unfit);
    EXPECT_EQ(files().load("file1", 7).bytes, R"({"a":1})");
    EXPECT_EQ(files().load("missing").status, Status::Missing);
    // A path that runs through a regular file is reported as missing, not as an error.
    EXPECT_EQ(files().load("file1/below").status, Status::Missing);

    // Reading a file that may not be read is no damage.
    ::chmod(dataDir().c_str(), 0755);
    ::chmod((dataDir() / "file1").c_str(), 0);
    // The folder is opened to other users first, so the refusal comes from the mode of the file
    // and not from the folder around it.
    EXPECT_EQ(unprivileged([&] { return loadFile(dataDir() / "file1").reason; }), "Permission denied");
}

TEST_F(DataFilesTest, EveryReaderTreatsAPipeOrADeviceAsDamagedWithoutWaiting) {
    for (const Kind kind : {Kind::Pipe, Kind::Device}) {
        SCOPED_TRACE(kind == Kind::Pipe ? "pipe" : "device");
        for (const char* name : {"store.json", "remote-config.json", "events.jsonl", "preferences.db"}) {
            // An earlier run may have left a file of this name, and neither mkfifo nor the
            // creation of a link replaces one. Removing a name that does not exist is no error.
            fs::remove(dataDir() / name);
            make(dataDir() / name, kind);
        }
        restart();
        files().drain();
        const auto config = answerTo<Answer<RemoteConfig::Values>>(remoteConfig(), &RemoteConfig::fetch);
        // The remote config reports its trouble through the answer. Its file is not in the list of
        // those kept aside below, while the store puts its own aside and still initializes.
        EXPECT_THAT(config.error.value_or(""), HasSubstr("remote-config.json: it is not a regular file"));
        EXPECT_TRUE(answerTo<Outcome>(store(), &Store::initialize, std::vector<ProductDefinition>{}).ok());
        // Drained once more, so that file work queued since the last drain is finished before the
        // folder is looked at.
        files().drain();
        for (const char* name : {"store.json", "events.jsonl", "preferences.db"}) {
            // symlink_status looks at the link itself and not at the device it points to.
            EXPECT_TRUE(fs::exists(fs::symlink_status(dataDir() / (std::string(name) + ".damaged")))) << name;
        }

        // With the bad files out of the way, preferences and event log must work again from new
        // files, and the log holds nothing but the new event.
        prefs().setInt("kept", 1);
        EXPECT_TRUE(prefs().flush());
        eventLog().record("test", "after", {});
        EXPECT_THAT(eventNames("test"), testing::ElementsAre("after"));
        // What was kept aside goes before the next kind. Otherwise the pipe's leftovers would
        // satisfy the check for the device.
        for (const auto& entry : fs::directory_iterator(dataDir())) {
            if (entry.path().extension() == ".damaged") fs::remove(entry.path());
        }
    }
}

TEST_F(DataFilesTest, SettingsThatAreNotAFewLinesOfTextStopTheStartWithOneLine) {
    struct Case {
        Kind kind;
        const char* complaint;
    };
    // The settings have a limit of their own, 1048576 bytes, a 64th of the general one. The huge
    // file is over both, so the complaint shows which was applied.
    for (const Case& c :
         {Case{Kind::Pipe, "not a regular file"}, Case{Kind::Device, "not a regular file"},
          Case{Kind::Folder, "not a regular file"}, Case{Kind::Huge, "larger than 1048576"}}) {
        stopEngine();
        // The thing from the previous pass may be a folder, and remove_all copes with any kind.
        fs::remove_all(dataDir() / "settings.json");
        make(dataDir() / "settings.json", c.kind);
        const std::vector<std::string> before = namesInFolder();
        const std::string start = "Bad settings in " + (dataDir() / "settings.json").string() + ": it is ";
        // The message has to name the full path, give the cause and stay on one line.
        EXPECT_THAT(refusal(), AllOf(StartsWith(start), HasSubstr(c.complaint), Not(HasSubstr("\n"))));
        EXPECT_EQ(namesInFolder(), before);
    }
}

TEST_F(DataFilesTest, AFileThatMayNotBeReadStopsTheStartAndNothingMoves) {
    stopEngine();
    // Files at the top, one in a subfolder and a whole folder take turns. Each is made accessible
    // again at the end of its pass, so just one at a time stands in the way.
    for (const char* name : {"gamedata.sav", "store.json", "preferences.db", "Images/7.jpg", "inbox"}) {
        SCOPED_TRACE(name);
        const fs::path path = dataDir() / name;
        if (std::string_view(name) == "inbox") {
            fs::create_directories(path);
        } else {
            writeDataFile(name, "{}");
        }
        ::chmod(dataDir().c_str(), 0777);
        ::chmod(path.c_str(), 0);
        const std::vector<std::string> before = namesInFolder();
        // The folder checks run on their own in the child, without an engine. The data folder is
        // open to everyone, so requireWritable has no reason to complain and the refusal comes
        // from the one path with mode 0.
        const std::string answer = unprivileged([&] {
            try {
                const DataFolder folder(dataDir());
                folder.requireWritable();
                folder.requireReadable();
            } catch (const StartError& error) {
                return std::string(error.what());
            }
            return std::string("it started");
        });
        EXPECT_EQ(answer, "Cannot read " + path.string() + ": Permission denied");
        EXPECT_EQ(namesInFolder(), before);
        ::chmod(path.c_str(), 0755);
    }
}

TEST_F(DataFilesTest, DraftsThatAKillLeftBehindAreRemovedAtTheStart) {
    for (const char* name : {"gamedata.sav.tmp", "store.json.tmp", "Images/7.jpg.tmp"})
        writeDataFile(name, "x");
    // A draft need not be a regular file; this one has to go without being opened.
    make(dataDir() / "cloud.json.tmp", Kind::Pipe);
    writeDataFile("gamedata.sav", "{}");
    // A folder whose name merely ends like a draft may hold the player's things, so it is renamed
    // with its contents and not deleted.
    writeDataFile("kept.tmp/notes.txt", "mine");
    restart();
    files().drain();
    EXPECT_FALSE(fs::exists(fs::symlink_status(dataDir() / "cloud.json.tmp")));
    for (const std::string& name : namesInFolder()) EXPECT_FALSE(name.ends_with(".tmp")) << name;
    EXPECT_EQ(files().read("kept.tmp.damaged/notes.txt"), "mine") << "A folder is kept aside whole";
    EXPECT_TRUE(files().exists("gamedata.sav"));
}

TEST_F(DataFilesTest, WhateverIsInADraftsPlaceIsClearedAtTheStartAndTheNextWriteLands) {
    for (const char* name : {"gamedata.sav", "store.json", "Images/7.jpg"}) {
        for (const Kind kind : {Kind::Folder, Kind::Pipe, Kind::Device}) {
            SCOPED_TRACE(fmt::format("{} in the place of {}'s draft", static_cast<int>(kind), name));
            const fs::path draft = dataDir() / (std::string(name) + ".tmp");
            fs::create_directories(draft.parent_path());
            make(draft, kind);
            // The file inside makes the folder non-empty, so a plain remove would fail on it, and
            // it later shows that the contents were kept.
            if (kind == Kind::Folder) make(draft / "inside", Kind::Text);
            // Twice, so that a folder already kept aside before does not block the next one.
            if (kind == Kind::Folder && std::string_view(name) == "gamedata.sav") {
                restart();
                // This second folder stays empty. Finding "inside" at the end therefore proves
                // that keeping it aside did not overwrite the first one.
                make(draft, kind);
            }
            restart();

            std::optional<Files::Written> written;
            files().write(name, "new", appOwner(), [&](Files::Written result) { written = result; });
            // Draining finishes the write, but its result is delivered to the callback in a frame,
            // so both steps are needed before `written` is set.
            files().drain();
            runFrames(1);
            ASSERT_TRUE(written.has_value());
            EXPECT_FALSE(written->trouble.has_value());
            EXPECT_EQ(files().read(name), "new");
            EXPECT_FALSE(fs::exists(fs::symlink_status(draft)));
            if (kind == Kind::Folder) {
                EXPECT_TRUE(files().exists(std::string(name) + ".tmp.damaged/inside"));
            }
        }
    }
}

TEST_F(DataFilesTest, AJournalThatIsNotARegularFileStopsTheStartByItsOwnName) {
    // This value is the witness for the whole test: the loop deletes the companion files again and
    // again, and the 70 must still be in the database at the end.
    prefs().setInt("gems", 70);
    ASSERT_TRUE(prefs().flush());
    stopEngine();
    struct Case {
        const char* companion;
        Kind kind;
        const char* complaint;
    };
    for (const Case& c :
         {Case{"-wal", Kind::Pipe, "it is not a regular file"},
          Case{"-wal", Kind::Device, "it is not a regular file"},
          Case{"-wal", Kind::Folder, "it is a folder"}, Case{"-shm", Kind::Pipe, "it is not a regular file"},
          Case{"-shm", Kind::Device, "it is not a regular file"},
          Case{"-shm", Kind::Folder, "it is a folder"}}) {
        const fs::path companion = dataDir() / (std::string("preferences.db") + c.companion);
        SCOPED_TRACE(companion.filename().string() + ": " + c.complaint);
        fs::remove_all(companion);
        make(companion, c.kind);
        // The message must name the companion and not preferences.db, which is in order.
        EXPECT_EQ(refusal(), "Cannot open " + companion.string() + ": " + c.complaint);
        // The database is healthy, so a bad companion must not get it put aside as damaged, which
        // would lose the player's values.
        EXPECT_FALSE(fs::exists(dataDir() / "preferences.db.damaged"));
        fs::remove_all(companion);
    }
    restart();
    EXPECT_EQ(prefs().getInt("gems", 0), 70);
}

}  // namespace
}  // namespace pellora::platform
