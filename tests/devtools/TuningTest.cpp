/*
 * Tests the panel that edits live game values. The fixture opens it for each test. Typed edits
 * wait in their fields and are applied together when the player goes back, unless a bad number
 * holds the panel open; some of the buttons act at once. Results are read from the shared game
 * objects and from the stored preferences.
 */
#include "board/difficulty/GameDifficultyManager.h"
#include "board/prefill/PrefilledBoardImageDecoder.h"
#include "devtools/DevtoolsTest.h"
#include "devtools/tuning/DevControlsScreen.h"

namespace pellora {
namespace {

using platform::prefs;
using testing::ElementsAre;

class TuningTest : public DevtoolsTest {
protected:
    TuningTest() { openPanel(); }

    static void openPanel() { open(ScreenType::DevControlsScreen); }
    static GameDifficultyManager& difficulty() { return GameDifficultyManager::Instance(); }
    static DifficultySettings& progressive() { return *difficulty().settingsOf(DifficultyType::Progressive); }

    // A snapshot of the tunable values, taken before and after to prove that nothing moved.
    static std::vector<double> liveValues() {
        std::vector<double> values;
        for (const DevPreference& value : devPreferences()) values.push_back(value.live.get());
        return values;
    }
};

TEST_F(TuningTest, LeavingWithoutEditsChangesNothingEvenWithALiveValueOutOfRange) {
    // Set after the constructor opened the panel, which is therefore opened again to read the
    // value. One press of back still empties the stack.
    globals().scoreIncrease1MPercentage = 5000;
    openPanel();
    const std::vector<double> before = liveValues();
    pressBack();
    EXPECT_EQ(screens().stackCount(), 0);
    EXPECT_EQ(liveValues(), before);
    EXPECT_THAT(progressive().thresholds, ElementsAre(180, 540));
}

TEST_F(TuningTest, EditsAreAppliedOnTheWayOutAndShownAgain) {
    control("hackerPeakLimit").setText("7");
    control("baseScorePerPixel").setText("2.5");
    control("hardThreshold").setText("0.25");
    // The entry that is not a number is dropped, which leaves 10 and 20. The empty text below
    // gives an empty list.
    control("progressiveThreshold").setText("10, x,20");
    control("progressiveMilestoneThresholds").setText("");
    tap("#isBombToggle");
    tap("#reset-sound");
    // Still the old value, since the edit waits for the way out.
    EXPECT_EQ(globals().peakPlacementLimit, 10);
    pressBack();

    EXPECT_EQ(globals().peakPlacementLimit, 7);
    EXPECT_EQ(globals().pixelWeightage, 2.5f);
    EXPECT_TRUE(globals().isRandomBombActive);
    EXPECT_EQ(difficulty().HardThreshold(), 0.25f);
    EXPECT_EQ(SoundManager::instance->GetPitch(SoundManager::ClipType::Match), 0.95f);
    EXPECT_THAT(progressive(), testing::FieldsAre(testing::_, ElementsAre(10, 20), ElementsAre()));
    EXPECT_EQ(prefs().getInt("HackerPeak"), 7);
    EXPECT_FALSE(prefs().hasKey("baseScorePerPixel"));

    // Only the live value is put back, so the 7 shown next must come from the preferences.
    globals().peakPlacementLimit = 10;
    openPanel();
    EXPECT_EQ(control("hackerPeakLimit").text(), "7");
    // No entry is usable, 1e39 being beyond float, so the former list stays.
    control("progressiveThreshold").setText("abc,nan,inf,1e39");
    pressBack();
    EXPECT_THAT(progressive().thresholds, ElementsAre(10, 20));
}

TEST_F(TuningTest, ABadNumberHoldsThePanelOpenOnItsFieldWithNothingApplied) {
    const std::vector<double> before = liveValues();
    // A good edit, which must not be applied while another field is bad.
    control("baseScorePerPixel").setText("2");
    for (const DevPreference& value : devPreferences()) {
        if (value.live.kind == LiveValue::Kind::Switch) continue;
        InputField& field = control(value.control);
        const std::string good = field.text();
        // 2147483647 does fit an int, so it has to be refused for its range.
        for (const char* bad : {"", "abc", "-1", "2147483647", "99999999999", "1e39", "nan"}) {
            field.setText(bad);
            pressBack();
            ASSERT_EQ(screens().stackCount(), 1) << value.control << " " << bad;
            ASSERT_TRUE(field.editing());
        }
        EXPECT_TRUE(isVisible(std::string("#") + value.control)) << value.control;
        // Restored so that the next round has just one bad field.
        field.setText(good);
    }
    EXPECT_EQ(liveValues(), before);
}

TEST_F(TuningTest, TheScoreSwitchIsStoredAndSurvivesLeavingThePanel) {
    tap("Classic");
    pressBack();
    EXPECT_TRUE(globals().ZQMode);
    EXPECT_EQ(globals().pixelWeightage, 0.03f);
    EXPECT_EQ(prefs().getInt("DebugABTest"), 2);

    // Called directly with a value that is no valid choice: that is logged and the mode stays.
    screenOf<DevControlsScreen>(ScreenType::DevControlsScreen).OnBtnClicked_ScoreABTest(5);
    EXPECT_THAT(log().GetCurrentLog(), testing::HasSubstr("Invalid AB Test value"));
    EXPECT_TRUE(globals().ZQMode);
}

TEST_F(TuningTest, TheTimerSwitchSetsTheProgressiveBands) {
    // VB comes last, so its bands, 240 and 600, are the ones found after leaving.
    for (const std::string variant : {"VA", "VC", "VD", "BL", "VB"}) {
        tap("#timer-" + variant);
        EXPECT_TRUE(showsText("Difficulty AB : " + variant));
    }
    pressBack();
    EXPECT_THAT(difficulty().currentDifficultySettings()->thresholds, ElementsAre(240, 600));
    EXPECT_EQ(prefs().getString("ProgressiveThreshold"), "240,600");
}

TEST_F(TuningTest, TheOtherButtonsActAtOnce) {
    tap("Enable Prefilled Module");
    tap("Enable Prefilled Sequentially");
    EXPECT_TRUE(PrefilledBoardImageDecoder::isPrefillEnabled() &&
                PrefilledBoardImageDecoder::isTestingMode());
    tap("Disable Prefilled Module");
    EXPECT_FALSE(PrefilledBoardImageDecoder::isPrefillEnabled());
    tap("Quicksand");
    EXPECT_EQ(FontManager::instance->currentFontIndex(), 1);

    prefs().setString("FeaturesConfigs", "[stored]");
    tap("#features-config");
    EXPECT_TRUE(showsText("[stored]"));
    // Closes only the view of the stored text; the panel is still open below it.
    pressBack();
    EXPECT_TRUE(showsText("TUNING") && !showsText("[stored]"));
}

}  // namespace
}  // namespace pellora
