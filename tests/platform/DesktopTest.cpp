/*
 * Checks what the game asks of the desktop: opening links and mail, sharing, haptics, and the
 * language and country of the locale. Tests on the plain fixture look at notices, the clipboard
 * and the event log. DesktopLinkTest opens an engine that is not scripted and narrows PATH to its
 * own folder, so that a real opener process is started or none can be found. Environment variables
 * belong to the whole process, so HOME and PATH are put back after use.
 */
#include <chrono>
#include <fstream>
#include <thread>

#include <SDL.h>
#include <gmock/gmock.h>

#include "platform/device/Desktop.h"
#include "platform/device/Haptics.h"
#include "support/PlatformTest.h"
#include "support/TempFolder.h"

namespace pellora::platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using DesktopTest = PlatformTest;

TEST_F(DesktopTest, OnlyRealLinksAreOpenedAndThePlayerHearsOfTheOthers) {
    opener().mail("help@example.com", "Q&A v1.0", "é\n+");
    EXPECT_TRUE(shownNotices.empty());

    opener().mail("", "subject", "body");
    for (const char* link : {"--help", "/bin/sh", "FILE:///bin/sh", "https://a\nb"}) opener().open(link);
    // One notice for the mail without an address and one for each of the four links. The first
    // mail gave none and is the only call that reached the event log.
    ASSERT_EQ(shownNotices.size(), 5u);
    EXPECT_THAT(shownNotices[0], HasSubstr("No address"));
    ASSERT_EQ(events("opener").size(), 1u);
    // An unescaped & in the subject would begin a new field of the mail link. The é becomes its
    // two UTF-8 bytes, %C3%A9, and the line break %0A.
    EXPECT_EQ(events("opener")[0]["params"]["url"],
              "mailto:help@example.com?subject=Q%26A%20v1.0&body=%C3%A9%0A%2B");
}

TEST_F(DesktopTest, SharingCopiesTheTextAndSaysInWordsWhereTheFileIs) {
    const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    // The data folder is not below this home, so the second notice can't shorten its path and just
    // says "the game's folder".
    setenv("HOME", "/nowhere", 1);
    share().send({.text = "Play with me"});
    share().send({.title = "User Data", .file = files().path("user_data.txt")});
    // Inside the player's home, the folder is named as they would type it.
    setenv("HOME", dataDir().parent_path().c_str(), 1);
    share().send({.text = "Look", .file = files().path("shareImage.jpg")});
    setenv("HOME", home.c_str(), 1);

    EXPECT_EQ(clipboard().text(), "Look");
    EXPECT_THAT(
        shownNotices,
        ElementsAre(HasSubstr("clipboard"), "The file is saved as user_data.txt in the game's folder.",
                    "Copied to the clipboard, ready to paste.\nThe picture is saved as shareImage.jpg in "
                    "the game's folder, ~/" +
                        dataDir().filename().string() + "."));
    // A share with both a text and a file is logged as "file", though its text is copied as well.
    EXPECT_THAT(eventNames("share"), ElementsAre("text", "file", "file"));
}

TEST_F(DesktopTest, EachHapticButNoneIsLogged) {
    haptics().playPreset(HapticPreset::SoftImpact);
    haptics().playPreset(HapticPreset::None);
    haptics().playConstant(1, 0.5f, 0.25f);
    ASSERT_THAT(eventNames("haptics"), ElementsAre("preset", "constant"));
    EXPECT_EQ(events("haptics")[0]["params"]["preset"], "SoftImpact");
    // 0.25 has an exact binary form, so the float compares equal to the double.
    EXPECT_EQ(events("haptics")[1]["params"]["duration"], 0.25);
}

TEST_F(DesktopTest, LanguageAndCountryComeFromTheLocale) {
    // The first locale carries an encoding and a modifier that must be cut off, the second has no
    // country, and the third names no language and falls back to English.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"de_AT.UTF-8@euro", "German", "AT"}, {"pt", "Portuguese", ""}, {"C.UTF-8", "English", ""}};
    for (const auto& [locale, language, country] : cases) {
        // LC_ALL overrides the other locale variables, so the machine's own settings don't matter.
        setenv("LC_ALL", locale, 1);
        const Device facts = describeDevice(true);
        EXPECT_EQ(facts.language, language);
        EXPECT_EQ(facts.countryCode, country);
    }
    unsetenv("LC_ALL");
}

/// A player's own desktop rather than a scripted run: links go to the desktop's opener, looked up on PATH.
class DesktopLinkTest : public EngineTest {
protected:
    DesktopLinkTest() {
        // Has to be set before SDL starts its video part, which then needs no display.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        EXPECT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        open({.dataDir = data_.path()});
        notices().add(appOwner(), [this](const std::string& text) { shownNotices.push_back(text); });
    }
    // The engine stops while SDL's video is still up, and PATH returns to what it was for later
    // tests.
    ~DesktopLinkTest() override {
        stopEngine();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        setenv("PATH", path_.c_str(), 1);
    }

    /// PATH holds only a folder of the test's own, with an opener that writes down what it was given, or
    /// none.
    std::filesystem::path onlyOnPath(bool withOpener) const {
        if (withOpener) {
            // The script writes its first argument to a file beside itself, named after its own
            // path. It gets by on the shell's built-in echo, since PATH leads to no other
            // programs.
            std::ofstream(bin_.path() / "xdg-open") << "#!/bin/sh\necho \"$1\" > \"$0.link\"\n";
            std::filesystem::permissions(bin_.path() / "xdg-open", std::filesystem::perms::owner_all);
        }
        setenv("PATH", bin_.path().c_str(), 1);
        return bin_.path() / "xdg-open.link";
    }

    std::vector<std::string> shownNotices;

private:
    const std::string path_ = std::getenv("PATH") ? std::getenv("PATH") : "";
    // Members are destroyed after the destructor's body, so the data folder outlives the engine
    // that uses it.
    TempFolder data_, bin_;
};

TEST_F(DesktopLinkTest, WithoutADesktopOpenerThePlayerHearsThatNoBrowserCouldBeOpened) {
    onlyOnPath(false);
    EXPECT_FALSE(opener().open("https://example.org/privacy"));
    opener().mail("help@example.com", "Hello", "Pellora team,");
    EXPECT_THAT(shownNotices, ElementsAre("No browser could be opened.", "No mail program could be opened."));
}

TEST_F(DesktopLinkTest, TheDesktopOpenerGetsTheLink) {
    const std::filesystem::path given = onlyOnPath(true);
    EXPECT_TRUE(opener().open("https://example.org/terms"));
    std::string link;
    // The opener runs in a process of its own, which the game does not wait for.
    for (int tries = 0; tries < 600 && link.empty(); ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        // Until the opener has written its line the read fails and `link` stays empty, so the loop
        // tries again, for at most 600 times 50 ms, or 30 seconds.
        std::getline(std::ifstream(given), link);
    }
    EXPECT_EQ(link, "https://example.org/terms");
    EXPECT_TRUE(shownNotices.empty());
}

}  // namespace
}  // namespace pellora::platform
