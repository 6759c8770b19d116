/*
 * Starts the app on data folders in bad or unusual states and checks the message of the refusal as
 * well as what is left in the folder. refusal() carries most tests: it restarts the engine, opens
 * the given folder and turns a StartError into its text, with "it started" for success. The first
 * and the last test use restart() on the fixture's own folder instead.
 */
#include <gmock/gmock.h>

#include "platform/storage/DataFolder.h"
#include "support/PlatformTest.h"
#include "support/SmallDisk.h"

namespace pellora::platform {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

class StartTest : public PlatformTest {
protected:
    /// Why a new run on `folder` does not start.
    std::string refusal(const std::filesystem::path& folder) {
        restartEngine();
        // StartError alone counts as a refusal; another exception passes through and fails the
        // test.
        try {
            open({.dataDir = folder, .scripted = true});
        } catch (const StartError& error) {
            return error.what();
        }
        return "it started";
    }

    // Lists the top level in no particular order, so a comparison by position suits one name at
    // most.
    static std::vector<std::string> filesIn(const std::filesystem::path& folder) {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            names.push_back(entry.path().filename());
        }
        return names;
    }
};

TEST_F(StartTest, SettingsReplaceOnlyTheDefaultsThatTheyName) {
    writeSettings({{"online", false}, {"storeUrl", "market://details?id=p"}, {"privacyUrl", ""}});
    restart();
    EXPECT_FALSE(device().reachable());
    EXPECT_EQ(settings().storeUrl, "market://details?id=p");
    EXPECT_TRUE(settings().adFill);
}

TEST_F(StartTest, BadSettingsGiveOneLineWithoutSecretsAndTouchNothing) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "line 1 is not valid JSON"},
        {"{\n\"cloudUrl\": \"hunter2\n}", "line 2 is not valid JSON"},
        {R"({"online": 1e999})", "too large"},
        {R"(["hunter2"])", "a JSON object"},
        {R"({"on\nlin": true})", R"(no setting "on\nlin")"},
        {R"({"online": "hunter2"})", R"("online" must be true or false)"},
        {R"({"country": null})", R"("country" must be a text)"},
        {R"({"probeUrl": "ftp://hunter2"})", R"("probeUrl" must be an http)"},
        {R"({"storeUrl": "file:///hunter2"})", R"("storeUrl" must be a link)"},
        {R"({"supportMail": "a@b?cc=hunter2"})", R"("supportMail" must be a mail address)"},
    };
    for (const auto& [text, complaint] : cases) {
        const TempFolder folder;
        std::ofstream(folder.path() / "settings.json") << text;
        EXPECT_THAT(refusal(folder.path()),
                    AllOf(HasSubstr(complaint), Not(HasSubstr("hunter2")), Not(HasSubstr("\n"))));
        EXPECT_THAT(filesIn(folder.path()), testing::ElementsAre("settings.json"));
    }
}

TEST_F(StartTest, ASecondCopyIsRefusedUntilTheFirstEnds) {
    const TempFolder folder;
    std::optional<DataFolder> firstCopy(folder.path());
    EXPECT_THAT(refusal(folder.path()), HasSubstr("already running"));
    EXPECT_THAT(filesIn(folder.path()), testing::IsEmpty());
    firstCopy.reset();
    EXPECT_EQ(refusal(folder.path()), "it started");
}

TEST_F(StartTest, AFolderIsMadeIfMissingAndRefusedIfUnwritable) {
    writeDataFile("file", "");
    // A plain file, a path below a plain file, and a folder in which Linux lets nobody create
    // files.
    for (const auto& folder :
         {dataDir() / "file", dataDir() / "file/below", std::filesystem::path("/proc")}) {
        EXPECT_THAT(refusal(folder), HasSubstr("Cannot write to the data folder " + folder.string()));
    }
    EXPECT_EQ(refusal(dataDir() / "new/below"), "it started");
}

TEST_F(StartTest, AFullDiskIsNamedAsSuchAndMakesNoNewPlayer) {
    const TempFolder folder;
    // Declared after the folder, so it is destroyed first, before the folder is removed.
    SmallDisk disk(folder.path(), 1 << 20);
    if (!disk.mounted()) GTEST_SKIP() << disk.whyNot();
    disk.leave(0);
    EXPECT_THAT(
        refusal(folder.path()),
        HasSubstr("Cannot open " + (folder.path() / "preferences.db").string() + ": the disk is full"));
    disk.makeRoom();
    EXPECT_EQ(refusal(folder.path()), "it started");
}

TEST_F(StartTest, WhatIsWrittenWhileTheAppEndsIsKept) {
    struct LastWords {
        // Runs while the app is being taken down, so these three writes have no explicit flush
        // behind them.
        ~LastWords() {
            prefs().setInt("unflushed", 1);
            files().write("last.txt", "bye");
            eventLog().record("test", "end", {});
        }
    };
    appLocal<LastWords>();
    restart();
    EXPECT_EQ(prefs().getInt("unflushed"), 1);
    EXPECT_EQ(files().read("last.txt"), "bye");
    EXPECT_EQ(events("test").size(), 1u);
}

}  // namespace
}  // namespace pellora::platform
