/*
 * Tests the log capture through its files, its viewer screen and the mails made from it. A restart
 * stands for a new run of the app, and log() is called after it to get the capture going before
 * anything more is logged.
 */
#include <thread>

#include "devtools/DevtoolsTest.h"

namespace pellora {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

class ConsoleLogTest : public DevtoolsTest {
protected:
    // A missing file reads as "none", which tells it apart from an empty one.
    static std::string file(const std::string& name) { return platform::files().read(name).value_or("none"); }
    static std::string lastMail() { return events("opener").back()["params"]["url"]; }
};

TEST_F(ConsoleLogTest, EachRecordIsInTheFileAtOnceAndTheLastRunsFileIsKept) {
    logInfo("hello");
    std::thread([] { logWarning("w"); }).join();
    EXPECT_THAT(file("ConsoleLogs.txt"),
                AllOf(StartsWith("Log#&hello|?Warning#&w\n"), testing::EndsWith("|?")));

    restart();
    log();
    logInfo("second");
    scenes().create("copy").add<ConsoleLogManager>();
    restart();
    // log() begins the third run here, so the previous log is that of the second run alone, and
    // the file checked next is already empty.
    EXPECT_EQ(log().GetPreviouseLog(), "<color=\"purple\">-> <color=\"white\">second\n");
    EXPECT_EQ(file("ConsoleLogs.txt"), "");
}

TEST_F(ConsoleLogTest, AFileErrorLeavesTheCaptureRunningInMemory) {
    logInfo("first");
    // Puts a folder where the file of the previous run belongs.
    writeDataFile("PreviouseConsoleLogs.txt/in the way", "");
    restart();
    log();
    logInfo("second");
    EXPECT_THAT(log().GetFormatedText(), AllOf(HasSubstr("memory only"), HasSubstr("second")));
    EXPECT_EQ(file("ConsoleLogs.txt"), "Log#&first|?");
}

TEST_F(ConsoleLogTest, TheViewerFiltersAndSearchesAndAnEmptySelectionStaysEmpty) {
    logInfo("apple Error");
    logWarning("pear");
    open(ScreenType::DevConsoleLog);
    EXPECT_TRUE(showsText("apple") && showsText("pear"));
    tap("Warnings");
    EXPECT_TRUE(!showsText("apple") && showsText("pear"));
    tap("Errors");
    EXPECT_TRUE(!showsText("apple") && showsText("Nothing to show"));

    control("search-text").setText("Apple");
    tap("Search");
    EXPECT_TRUE(showsText("Nothing to show"));
    // Errors was the last filter chosen, yet a plain record is found: the search covers other
    // levels too, and it minds capitals.
    control("search-text").setText("apple");
    tap("Search");
    EXPECT_TRUE(showsText("apple") && !showsText("pear"));
    tap("All");
    EXPECT_TRUE(showsText("pear"));

    // The screen must still close when no sound manager is left.
    SoundManager::instance->node().destroy();
    runSeconds(0.1);
    pressBack();
    EXPECT_EQ(screens().stackCount(), 0);
}

TEST_F(ConsoleLogTest, MailsCarryOnlyTheErrorsOrTheLatestScoreChanges) {
    platform::settings().developerMail = "dev@example.com";
    logInfo("apple");
    open(ScreenType::DevConsoleLog);
    tap("#mail-errors");
    EXPECT_EQ(lastMail(), "mailto:dev@example.com?subject=Pellora%20Crash%20Report&body=");

    logError("plum");
    logMessage(LogLevel::Exception, "fig");
    tap("#mail-errors");
    EXPECT_THAT(lastMail(),
                AllOf(HasSubstr("red%22%3Eplum"), HasSubstr("orange%22%3Efig"), Not(HasSubstr("apple"))));

    // Of 21 changes the mail holds the latest 20, newest first: 21 down to 2, without 1.
    for (int change = 1; change <= 21; ++change) log().AddSpecialLog(std::to_string(change));
    tap("#mail-scores");
    EXPECT_THAT(lastMail(), AllOf(HasSubstr("body=SPLog%3A21%0A"), testing::EndsWith("SPLog%3A2%0A")));
}

}  // namespace
}  // namespace pellora
