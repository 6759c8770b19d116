/*
 * Checks the game-wide state at its start and across restarts. Values go in through Globals,
 * PlayerPrefManager or Utillites and end up in the preferences; restart() then stands for a new
 * launch, so a later read shows what was really stored. Unusable stored values must lead to
 * fallbacks, and the last test compares the two country lists position by position.
 */
#include <gmock/gmock.h>

#include "foundation/prefs/PlayerPrefManager.h"
#include "foundation/profile/UserProfile.h"
#include "foundation/state/Globals.h"
#include "foundation/state/UIGlobals.h"
#include "foundation/util/Utillites.h"
#include "support/FakeServices.h"
#include "support/PlatformTest.h"

namespace pellora {
namespace {

using GlobalsTest = PlatformTest;
using platform::prefs;

TEST_F(GlobalsTest, StartsFromTheVersionAndTheClock) {
    EXPECT_EQ(redottedVersion("2.0.15"), "2.0.1.5");
    EXPECT_GE(globals().AppVersionNumeric, 100);
    EXPECT_EQ(globals().installDt, clocks().now());
    EXPECT_EQ((clocks().now() - globals().appBGDT).days(), 30);
    EXPECT_EQ(globals().TimeToNextDailyReward.totalSeconds(), 12 * 3600 - 1);
}

TEST_F(GlobalsTest, GrainsAreWorthMoreAtHighScoresExceptInClassicScoring) {
    connectPort<SpecialLogPort, FakeSpecialLog>();
    globals().userProfile = std::make_shared<UserProfile>();
    // Both sides of each limit are tried. The factors over the basic 0.45 are 1.75 and 2.5, a
    // bonus of 75 and of 150 per cent, and the higher bonus replaces the lower.
    for (const auto& [score, points] :
         {std::pair{99'999, 0.45f}, {100'000, 0.7875f}, {999'999, 0.7875f}, {1'000'000, 1.125f}}) {
        globals().userProfile->setScore(score);
        EXPECT_FLOAT_EQ(globals().baseScore(), points) << score;
    }
    // The score is still the 1,000,000 of the last round, so the mode alone takes the bonus away.
    globals().ZQMode = true;
    EXPECT_EQ(globals().baseScore(), 0.45f);
}

TEST_F(GlobalsTest, StoredValuesSurviveARestart) {
    EXPECT_FALSE(Globals::IsFirstSessionEnds());
    // Storing 0 is what turns IsFirstSessionEnds true; with nothing stored it is false.
    Globals::setIsFirstSessionEnds(0);
    Globals::currentReviveCounts.set(3);
    Globals::setBackgroundTime(DateTime::of(2001, 1, 1));
    PlayerPrefManager::Set(PlayerPrefKeys::DiffBonuseEaseTarget, 0.25f);
    // This value ends up under its number, "40", while the one above ends up under the name of its
    // key.
    PlayerPrefManager::Set(static_cast<PlayerPrefKeys>(40), 7);
    restart();

    EXPECT_TRUE(Globals::IsFirstSessionEnds());
    EXPECT_EQ(Globals::currentReviveCounts.get(), 3);
    EXPECT_EQ(Globals::BackgroundTime(), DateTime::of(2001, 1, 1));
    // Ticks of 100 ns since the start of year 1: 730,485 days of 864,000,000,000 each.
    EXPECT_EQ(prefs().getString("RemainsInBackground"), "631139040000000000");
    EXPECT_EQ(prefs().getFloat("DiffBonuseEaseTarget"), 0.25f);
    EXPECT_EQ(prefs().getInt("40"), 7);
    EXPECT_EQ(PlayerPrefManager::Get(PlayerPrefKeys::TargetMilestone, 25000), 25000);
}

TEST_F(GlobalsTest, NonsenseInTheStoreDoesNoHarm) {
    prefs().setString("RemainsInBackground", "yesterday");
    EXPECT_EQ(Globals::BackgroundTime(), clocks().now().addDays(-30));
    for (const int stage : {1, 2, 0, std::numeric_limits<int>::min()}) {
        PlayerPrefManager::AdventureStage.set(stage);
        EXPECT_EQ(Globals::GetLevelsInShape(), 100);
    }
}

TEST_F(GlobalsTest, SettingsStartWithMusicOffAndOnlyOneMeansOn) {
    Utillites::loadSettings();
    for (const auto& [key, value] :
         {std::pair{"music", 0}, {"sounds", 1}, {"vibrate", 1}, {"gameMode", 100}}) {
        // The default of -1 tells a value that loadSettings stored from one that is absent.
        EXPECT_EQ(prefs().getInt(key, -1), value) << key;
    }

    globals().gameSettings.music = true;
    Utillites::saveSettings();
    // Put in after the save, so that the load meets a number that is neither 0 nor 1.
    prefs().setInt("sounds", 2);
    restart();
    Utillites::loadSettings();
    EXPECT_TRUE(globals().gameSettings.music);
    EXPECT_FALSE(globals().gameSettings.sounds);
    EXPECT_TRUE(globals().gameSettings.vibrate);
}

TEST_F(GlobalsTest, DevelopersComeFromTheSettings) {
    EXPECT_THAT(uiGlobals().developerIds, testing::IsEmpty());
    writeSettings({{"developerIds", "ann,bob"}});
    restart();
    EXPECT_THAT(uiGlobals().developerIds, testing::ElementsAre("ann", "bob"));
}

TEST(Countries, NamesAndCodesMatchPlaceForPlace) {
    const auto names = split(UIGlobals::countryNameList(), '$');
    const auto codes = split(UIGlobals::countryShortNameList(), ',');
    ASSERT_EQ(names.size(), 251u);
    ASSERT_EQ(codes.size(), 251u);
    const std::map<int, std::string> places{
        {1, "NL Netherlands"},
        {2, "RU Russian Federation"},
        {3, "AF Afghanistan"},
        {4, "AX Åland Islands"},
        {120, "KP Democratic People's Republic of Korea"},
        {121, "KR South Korea"},
        {159, "NL The Netherlands"},
        {185, "RU Russia"},
        {251, "ZW Zimbabwe"},
    };
    // Places count from 1, hence the subtraction; the size checks above keep place 251 in range.
    // NL and RU occur twice, so a code does not lead to a single place.
    for (const auto& [place, country] : places) EXPECT_EQ(codes[place - 1] + ' ' + names[place - 1], country);
}

}  // namespace
}  // namespace pellora
