/*
 * Drives the difficulty manager through its linear and progressive rules by moving a virtual
 * clock, the score, the milestones and the pile height. Settings enter as JSON, a recalculation
 * reads the current inputs, and the resulting level is compared. Since a level depends on the one
 * before it, the order of calls within a test matters. Further tests cover refused and partial
 * settings, the logged editor settings and what is kept over a restart.
 */
#include "board/difficulty/GameDifficultyManager.h"
#include "board/progress/GameStatsManager.h"
#include "board/progress/MilestoneManager.h"
#include "engine/core/Log.h"
#include "foundation/json/Json.h"
#include "support/BoardTest.h"

namespace pellora {
namespace {

using enum DifficultyLevel;

class GameDifficultyTest : public BoardTest {
protected:
    // Play time comes from this counter, so it has to run before a test moves the clock.
    GameDifficultyTest() { GameStatsManager::Instance().StartTimeStat({TimeStatsType::GamePlayTime}); }

    static GameDifficultyManager& manager() { return GameDifficultyManager::Instance(); }

    // Doubled braces are literal braces to fmt. The arrays are passed as JSON text, so a test can
    // supply lists of the wrong length.
    static void configure(int type, const char* thresholds, const char* secondary = "[]",
                          const char* fills = "[0.85,0.7,0.6]") {
        manager().UpdateDifficultySettingsFromData(fromJson<DifficultyConfigData>(
            fmt::format(R"({{"difficultyType":{},"thresholds":{},"secondaryThresholds":{},)"
                        R"("fillThresholds":{},"bonusEaseTarget":0.5}})",
                        type, thresholds, secondary, fills)));
    }

    static DifficultyLevel recalculated() {
        manager().CalculateDifficulty();
        return manager().currentDifficultyLevel();
    }

    // The seconds count from the start of the test, not from the previous call, so time can also
    // go back. Each call recalculates exactly once, which matters for rules that move one level at
    // a time.
    DifficultyLevel levelAt(double playSeconds, float height = 0) const {
        clocks().setVirtualDate(start_.addSeconds(playSeconds));
        globals().currentBoarHeightPercentage = height;
        return recalculated();
    }

    // The score lies far beyond the early targets, and one call climbs a single milestone, so the
    // number of calls sets the number of milestones.
    static void reachMilestones(int count) {
        for (int i = 0; i < count; ++i) MilestoneManager::Instance().UpdateMilestone(10'000'000);
    }

private:
    // Member initialisers run before the constructor body, so this is read before the counter
    // starts.
    DateTime start_ = clocks().now();
};

TEST_F(GameDifficultyTest, TheLinearRuleMovesOneLevelACall) {
    EXPECT_EQ(levelAt(9999), Easy) << "no type is set";
    configure(0, "[60,120,180,240]");
    // At 200 seconds the time already calls for Extreme, but the level goes from Medium to Hard
    // and needs a second call. At 179, below the third threshold, it steps back to Hard, whereas a
    // time of 0 does not take Medium down to Easy.
    const std::pair<double, DifficultyLevel> steps[] = {
        {59, Easy}, {60, Medium}, {0, Medium}, {200, Hard}, {200, Extreme}, {999, Extreme}, {179, Hard}};
    for (const auto& [seconds, level] : steps) EXPECT_EQ(levelAt(seconds), level) << seconds;
}

TEST_F(GameDifficultyTest, ProgressCountsFromTheCheckPoint) {
    configure(0, "[60,120,180,240]");
    levelAt(500);
    manager().ResetDifficultyLevel(500);
    EXPECT_EQ(levelAt(515), Easy);
    // 515 - 500 = 15 seconds of progress, and 15 / 60 = 0.25. At 590 the progress is 90, halfway
    // through the band from 60 to 120.
    EXPECT_EQ(manager().GetNextThresholdPercentage(), 0.25f);
    EXPECT_EQ(levelAt(590), Medium);
    EXPECT_EQ(manager().GetNextThresholdPercentage(), 0.5f);
}

TEST_F(GameDifficultyTest, TheProgressiveRuleNeedsTimeAndMilestonesAndThenFollowsThePile) {
    configure(2, "[120,300,600]", "[1,3,6]");
    // 200 seconds pass the time limit of 120, but no milestone is reached yet. The next check has
    // the milestone but only 100 seconds, so either condition alone keeps Easy.
    EXPECT_EQ(levelAt(200, 0.9f), Easy);
    reachMilestones(1);
    EXPECT_EQ(levelAt(100, 0.9f), Easy);
    EXPECT_EQ(session().difficultyText,
              "DiffLevel:Default\nBoardHeight%:0.90\nTime:100.00\nMilestones:1\nRevive Reset:0.00");

    // With fill limits 0.85, 0.7 and 0.6, a height of 0.75 gives Medium, 0.65 Hard and 0.6
    // Extreme. Above 0.85 BonusEase begins, and it holds at 0.6 because it ends only once the pile
    // is down to the target of 0.5.
    const std::pair<float, DifficultyLevel> piles[] = {{0.75f, Medium},   {0.65f, Hard},     {0.6f, Extreme},
                                                       {0.9f, BonusEase}, {0.6f, BonusEase}, {0.5f, Extreme}};
    for (const auto& [height, level] : piles) EXPECT_EQ(levelAt(200, height), level) << height;

    reachMilestones(6);
    EXPECT_EQ(levelAt(400, 0.9f), Extreme);
    EXPECT_EQ(levelAt(200, 0.75f), Medium);
    EXPECT_EQ(levelAt(700), Medium) << "beyond the last band";
    EXPECT_EQ(manager().GetNextThresholdPercentage(), 0);

    // After the reset, 400 seconds on their own no longer lift the level, although seven
    // milestones were reached before it.
    manager().ResetDifficultyLevel(0);
    EXPECT_EQ(levelAt(400), Easy);
}

TEST_F(GameDifficultyTest, BonusEaseCountsAsEasyUnderALinearType) {
    // First limits of zero put the pile in charge at once, without any milestone.
    configure(2, "[0,300]", "[0,3]");
    ASSERT_EQ(levelAt(1, 0.9f), BonusEase);
    configure(1, "[100,200,300,400]");
    profile().setScore(50);
    // A score of 50 against the first threshold of 100 gives 0.5, the same as for Easy.
    EXPECT_EQ(manager().GetNextThresholdPercentage(), 0.5f);
    EXPECT_EQ(recalculated(), Easy);
}

TEST_F(GameDifficultyTest, SettingsWithTooFewNumbersAreRefusedWhole) {
    const std::string before = toJson(manager().difficultySettingsList);
    // The first call has three thresholds for a linear type, the second only two fill limits.
    // Their other values must not be taken over either, so type, fill limit and settings list are
    // all compared.
    configure(0, "[1,2,3]", "[]", "[0.3,0.2,0.1]");
    configure(2, "[1,2]", "[1,2]", "[0.3,0.2]");
    EXPECT_EQ(manager().currentDifficultyType(), DifficultyType::None);
    EXPECT_EQ(manager().BonusEaseThreshold(), 0.85f);
    EXPECT_EQ(toJson(manager().difficultySettingsList), before);
}

TEST_F(GameDifficultyTest, SettingsThatLeaveOutAValueKeepTheOneInForce) {
    const char* const partial[] = {
        R"({"difficultyType":2,"thresholds":[120,300],"fillThresholds":[0.85,0.7,0.6]})",
        R"({"difficultyType":2,"thresholds":null,"secondaryThresholds":[1,3],"fillThresholds":[0.85,0.7,0.6]})",
        R"({"difficultyType":2,"fillThresholds":[0.85,0.7,0.6],"bonusEaseTarget":null})",
    };
    for (const char* json : partial) {
        // Full settings are applied again before each partial one, so a value lost in one round
        // cannot hide in the next.
        configure(2, "[120,300]", "[1,3]");
        manager().UpdateDifficultySettingsFromData(fromJson<DifficultyConfigData>(json, JsonMatch::Exact));
        const DifficultySettings* progressive = manager().settingsOf(DifficultyType::Progressive);
        ASSERT_NE(progressive, nullptr);
        EXPECT_EQ(progressive->thresholds, (std::vector{120.0f, 300.0f})) << json;
        EXPECT_EQ(progressive->secondaryThresholds, (std::vector{1.0f, 3.0f})) << json;
        EXPECT_EQ(manager().bonusEaseTargetHeightPercentage(), 0.5f) << json;
    }
    reachMilestones(5);
    EXPECT_EQ(levelAt(400), Extreme) << "the level still rises";

    // A linear type that names no thresholds runs on those of its entry.
    manager().UpdateDifficultySettingsFromData(
        fromJson<DifficultyConfigData>(R"({"difficultyType":0,"fillThresholds":[0.85,0.7,0.6]})"));
    // Brings the level back from Extreme to Easy, so that the next two checks find the entry's
    // first threshold at 180.
    manager().ResetDifficultyLevel(0);
    EXPECT_EQ(levelAt(179), Easy);
    EXPECT_EQ(levelAt(180), Medium);
}

TEST_F(GameDifficultyTest, ATypeWithoutUsableThresholdsRecalculatesNothing) {
    manager().UpdateCurrentDifficultyType(DifficultyType::TimeBased);
    // A single threshold is too short a list for the rule, so even 9999 seconds change nothing.
    manager().UpdateThreshold(DifficultyType::TimeBased, std::vector{1.0f}, std::nullopt);
    EXPECT_EQ(levelAt(9999), Easy);

    manager().difficultySettingsList.clear();
    // With the list empty no type finds its entry, and 7 is a number outside the types used here.
    for (const int type : {0, 1, 2, 7}) {
        configure(type, "[1,2,3,4]");
        EXPECT_EQ(levelAt(9999), Easy) << type;
        EXPECT_EQ(manager().GetNextThresholdPercentage(), 0);
    }
}

TEST_F(GameDifficultyTest, TheAuthoringAidLogsTheEditorSettingsOnOneLine) {
    manager().editorDifficultyConfigData.fillThresholds = {0.9f, 0.75f, 0.5f};
    manager().editorDifficultyConfigData.bonusEaseTarget = 0.25f;
    std::vector<std::string> lines;
    const LogListener listener([&](LogLevel, std::string_view text) { lines.emplace_back(text); });
    manager().CreateJsonString();

    ASSERT_EQ(lines.size(), 1u);
    const std::string prefix = "GameDifficultyManager: CreateJsonString: ";
    ASSERT_TRUE(lines[0].starts_with(prefix)) << lines[0];
    EXPECT_EQ(lines[0].find('\n'), std::string::npos);
    // The text after the prefix is parsed back, so the test depends on the values and not on the
    // layout of the JSON.
    const auto logged = fromJson<DifficultyConfigData>(lines[0].substr(prefix.size()));
    ASSERT_TRUE(logged);
    EXPECT_EQ(logged->fillThresholds, (std::vector{0.9f, 0.75f, 0.5f}));
    EXPECT_EQ(logged->bonusEaseTarget, 0.25f);
}

TEST_F(GameDifficultyTest, TheLevelAndThresholdsSurviveARestartButTheTypeDoesNot) {
    configure(1, "[10,20,30,40]");
    profile().setScore(10);
    ASSERT_EQ(recalculated(), Medium);

    restart();
    EXPECT_EQ(manager().currentDifficultyType(), DifficultyType::None);
    EXPECT_EQ(manager().currentDifficultyLevel(), Medium);
    // Choosing a type sets the stored Medium back to Easy, so the restored level has to be read
    // before this call.
    manager().SetDifficultyType(DifficultyType::ScoreBased);
    EXPECT_EQ(manager().currentDifficultyLevel(), Easy);
    EXPECT_EQ(manager().currentDifficultySettings()->thresholds, (std::vector<float>{10, 20, 30, 40}));
}

}  // namespace
}  // namespace pellora
