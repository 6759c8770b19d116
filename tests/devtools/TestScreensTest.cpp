/*
 * Tests the developer screens for the profile dump, the haptics table and the shape sets. The
 * tests open a screen, work its controls by name and then check what lies behind it: the log and
 * the share event, the table and the calls a fake vibrator recorded, or the list of live shapes.
 * Some screens are closed and opened again to show that they follow the shared state.
 */
#include "board/shapes/DifficultyConfigs.h"
#include "devtools/DevtoolsTest.h"
#include "devtools/screens/DevDBScreen.h"
#include "devtools/screens/DevPlacementItem.h"
#include "support/FakeHaptics.h"

namespace pellora {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using TestScreensTest = DevtoolsTest;

TEST_F(TestScreensTest, TheProfileDumpNeverShowsLogsOrSharesAToken) {
    profile().firstName = "Ada";
    profile().fbAccessToken = "secret-1";
    profile().pushDeviceToken = "secret-2";
    platform::prefs().setString("iOSPushToken", "secret-3");
    DatabaseManager::saveUserProfileData(profile());
    open(ScreenType::DevDBScreen, DevDBScreenData{});
    tap("#dump-profile");

    // All three tokens contain "secret", so one matcher rules out each of them on the screen, in
    // the log and in the shared text.
    const auto isMaskedDump = AllOf(HasSubstr("firstName: Ada"), HasSubstr("fbAccessToken: ***"),
                                    HasSubstr("pushDeviceToken: ***"), Not(HasSubstr("secret")));
    EXPECT_THAT(testing::PrintToString(visibleTexts()), isMaskedDump);
    EXPECT_THAT(log().GetFormatedText(), isMaskedDump);
    EXPECT_THAT(events("share").at(0).dump(), AllOf(isMaskedDump, HasSubstr("iOSPushToken: ***")));
}

TEST_F(TestScreensTest, HapticRowsFollowTheTableAndWriteBackToIt) {
    auto& vibrator = connectPort<platform::Haptics, FakeHaptics>();
    HapticFeedbackManager& haptics = *HapticFeedbackManager::Instance();
    open(ScreenType::DevHapticControls);
    pressBack();
    // Done between two openings, since the screen has to build its rows from the table as it is
    // now, with seven left.
    haptics.currentHapticPlacementDataList()->pop_back();
    open(ScreenType::DevHapticControls);
    EXPECT_EQ(canvas->getAllInChildren<DevPlacementItem>(true).size(), 7);

    control<Dropdown>("ButtonClick-preset").setValue(6);
    // The list ends with None, whose value is no list position.
    control<Dropdown>("LevelUp-preset").setValue(9);
    // Type 2 plays as an emphasis, which leaves the duration and the preset without a use.
    control<Dropdown>("Match-type").setValue(2);
    EXPECT_TRUE(control("Match-amplitude").live());
    EXPECT_FALSE(control("Match-duration").live() || control<Dropdown>("Match-preset").live());
    runSeconds(0.1);
    tap("#Match-test");
    // With "abc" in the field the test tap adds nothing to the played list, so five calls leave
    // four entries. Match then plays with an amplitude of 0.
    control("Match-amplitude").setText("abc");
    tap("#Match-test");
    tap("#play-constant");
    pressBack();

    haptics.PlayHaptic(HapticPlacement::Match);
    haptics.PlayHaptic(HapticPlacement::ButtonClick);
    EXPECT_THAT(vibrator.played,
                ElementsAre("emphasis 0.5 0.4", "constant 0.5 0.5 0.2", "emphasis 0 0.4", "HeavyImpact"));
    EXPECT_EQ(haptics.GetPlacementData(HapticPlacement::LevelUp)->presetType, platform::HapticPreset::None);
    open(ScreenType::DevHapticControls);
    EXPECT_EQ(control<Dropdown>("LevelUp-preset").value(), 9);
}

TEST_F(TestScreensTest, TheTryButtonsPlayTheSampleAsAnEmphasisAndEachPreset) {
    auto& vibrator = connectPort<platform::Haptics, FakeHaptics>();
    open(ScreenType::DevHapticControls);
    tap("#play-emphasis");
    tap("#play-HeavyImpact");
    tap("#play-LightImpact");
    EXPECT_THAT(vibrator.played, ElementsAre("emphasis 0.5 0.5", "HeavyImpact", "LightImpact"));
}

TEST_F(TestScreensTest, WithoutAmplitudeControlOnlyTheDurationIsOffered) {
    connectPort<platform::Haptics, FakeHaptics>().amplitudeControl = false;
    open(ScreenType::DevHapticControls);
    EXPECT_TRUE(showsText("no amplitude control"));
    control<Dropdown>("Match-type").setValue(1);
    EXPECT_FALSE(control("Match-amplitude").live());
    EXPECT_TRUE(control("Match-duration").live());
}

TEST_F(TestScreensTest, ShapeSetsAndTogglesChooseTheLiveShapesButNeverNone) {
    // A reference to the shared list, so each change is seen without fetching it again.
    const std::vector<BlockShape>& live = DifficultyConfigs::instance().pelloraBlockShape;
    int set = 0;
    // The sizes expected of sets 0 to 5 in order; the counter moves along with them.
    for (const std::size_t size : {56, 8, 11, 19, 17, 19}) {
        open(ScreenType::DevShapesScreen);
        tap(fmt::format("#shape-set-{}", set++));
        pressBack();
        EXPECT_EQ(live.size(), size);
    }

    const auto choose = [this](std::string_view name) {
        open(ScreenType::DevShapesScreen);
        // An empty name is there to match no toggle, which asks for no shapes at all; the last
        // choice must then stay live.
        for (Toggle* toggle : canvas->getAllInChildren<Toggle>()) toggle->setOn(toggle->node().name == name);
        pressBack();
    };
    choose("shape-Dot");
    EXPECT_THAT(live, ElementsAre(BlockShape::Dot));
    choose("");
    EXPECT_THAT(live, ElementsAre(BlockShape::Dot));
}

}  // namespace
}  // namespace pellora
