/*
 * Plays haptics through managers built from hand-made or standard tables and checks the result on
 * a fake vibrator. The fake logs the patterns it is given and counts how often it is asked about
 * amplitude control, so a test sees both which table was chosen and how often the device was
 * queried. Fixture and fake are new for each test, but within a test the log runs on over several
 * managers.
 */
#include <gmock/gmock.h>

#include "engine/scene/Scenes.h"
#include "foundation/haptics/HapticFeedbackManager.h"
#include "support/EngineTest.h"
#include "support/FakeHaptics.h"

namespace pellora {
namespace {

using testing::ElementsAre;
using Manager = HapticFeedbackManager;
using enum Manager::HapticPlateform;
using enum Manager::HapticTypes;
using enum platform::HapticPreset;

Manager::HapticRoot clickRoot(Manager::HapticPlateform kind, platform::HapticPreset preset) {
    return {kind, {{HapticPlacement::ButtonClick, Preset, preset}}};
}

class HapticsTest : public EngineTest {
protected:
    static Manager& make(std::vector<Manager::HapticRoot> roots) {
        return scenes().createPersistent("haptics").add<Manager>(std::move(roots));
    }

    FakeHaptics& vibrator = connectPort<platform::Haptics, FakeHaptics>();
};

TEST_F(HapticsTest, TheTableFollowsTheDevice) {
    const std::vector roots{clickRoot(iOS, Warning), clickRoot(Android, Success),
                            clickRoot(AndroidWithoutAmp, Failure)};
    make(roots).PlayHaptic(HapticPlacement::ButtonClick);

    // A failed query counts as no amplitude control. The flag still reads true before the first
    // play, because the device is asked on use; the AndroidWithoutAmp table then answers with
    // Failure. Diamond has no entry there and plays nothing.
    vibrator.queryFails = true;
    Manager& plain = make(roots);
    EXPECT_TRUE(plain.isAmplitudeSupported());
    plain.PlayHaptic(HapticPlacement::ButtonClick);
    plain.PlayHaptic(HapticPlacement::Diamond);
    EXPECT_FALSE(plain.isAmplitudeSupported());

    // The All table is taken although an Android one stands before it in the list.
    make({clickRoot(Android, Success), clickRoot(All, SoftImpact)}).PlayHaptic(HapticPlacement::ButtonClick);
    EXPECT_THAT(vibrator.played, ElementsAre("Success", "Failure", "SoftImpact"));
    EXPECT_EQ(vibrator.queries, 2);
}

// When no table fits, no choice is kept, so the play and the lookup query the device once each,
// which makes two.
TEST_F(HapticsTest, WithoutATableItIsSilentAndKeepsAsking) {
    Manager& manager = make({clickRoot(AndroidWithoutAmp, Failure)});
    manager.PlayHaptic(HapticPlacement::ButtonClick);
    EXPECT_EQ(manager.GetPlacementData(HapticPlacement::ButtonClick), nullptr);
    EXPECT_TRUE(vibrator.played.empty());
    EXPECT_EQ(vibrator.queries, 2);
}

TEST_F(HapticsTest, AnEditedEntryPlaysByItsKind) {
    Manager& manager = make(Manager::standardTables());
    // The entry is changed through the returned pointer, so the next play must read it afresh.
    // Constant uses all three numbers, Emphasis the first two and Preset none.
    for (const auto kind : {Preset, Constant, Emphasis}) {
        *manager.GetPlacementData(HapticPlacement::Match) = {
            HapticPlacement::Match, kind, Warning, 0.5f, 0.25f, 0.04f};
        manager.PlayHaptic(HapticPlacement::Match);
    }
    EXPECT_THAT(vibrator.played, ElementsAre("Warning", "constant 0.5 0.25 0.04", "emphasis 0.5 0.25"));
}

TEST_F(HapticsTest, EveryMomentIsFeltOnEveryDevice) {
    for (const bool amplitudeControl : {true, false}) {
        vibrator.amplitudeControl = amplitudeControl;
        vibrator.played.clear();
        Manager& manager = make(Manager::standardTables());
        // The cast relies on the placements being numbered from 0 without gaps.
        for (int i = 0; i < Manager::placementCount; ++i) manager.PlayHaptic(static_cast<HapticPlacement>(i));
        EXPECT_EQ(vibrator.played.size(), Manager::placementCount);
    }
}

}  // namespace
}  // namespace pellora
