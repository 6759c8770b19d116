#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "platform/device/Haptics.h"

namespace pellora {

/// Turns the game's haptic moments into vibration patterns. It does not look at the player's vibration
/// switch: play through `SoundManager::HapticVibration` for that. It outlives its scene.
class HapticFeedbackManager : public Component {
public:
    enum class HapticPlacement {
        ButtonClick,
        PickBlock,
        SandTouch,
        Match,
        ComboMatch,
        LevelUp,
        MagicWandUse,
        Diamond
    };
    static constexpr int placementCount = 8;

    enum class HapticTypes { Preset, Constant, Emphasis };

    /// The devices that a table serves. `Android` stands for any with amplitude control.
    enum class HapticPlateform { All, iOS, Android, AndroidWithoutAmp };

    struct HapticPlacementData {
        HapticPlacement hapticPlacement = HapticPlacement::ButtonClick;
        HapticTypes hapticType = HapticTypes::Preset;
        /// For `Preset`.
        platform::HapticPreset presetType = platform::HapticPreset::Selection;
        /// For `Constant` and `Emphasis`.
        float amplitude = 0;
        float frequency = 0;
        /// Seconds, for `Constant`.
        float duration = 0;
    };
    using Table = std::vector<HapticPlacementData>;

    struct HapticRoot {
        HapticPlateform hapticPlateform = HapticPlateform::All;
        Table hapticPlacementDataList;
    };

    /// Shaped patterns for devices with amplitude control, and presets for the others.
    static std::vector<HapticRoot> standardTables();

    explicit HapticFeedbackManager(std::vector<HapticRoot> roots = standardTables())
        : hapticRootList(std::move(roots)) {}

    /// The first in the loaded scenes, or null.
    static HapticFeedbackManager* Instance();

    /// The table for this device, chosen at first use; null if none fits. Edits to it take effect at once
    /// and are not saved.
    Table* currentHapticPlacementDataList();
    /// Null without a table or an entry.
    HapticPlacementData* GetPlacementData(HapticPlacement placement);
    /// True until choosing a table has shown otherwise.
    bool isAmplitudeSupported() const { return amplitudeSupported_; }

    void PlayHaptic(HapticPlacement placement);

    /// These three go past the table.
    static void PlayPreset(platform::HapticPreset preset);
    static void PlayConstant(float amplitude, float frequency, float duration);
    static void PlayEmphasis(float amplitude, float frequency);

private:
    void onCreate() override;

    void PopulateCurrentHaptic();
    static bool AndroidHasAmplitudeControl();
    Table* tableOf(HapticPlateform kind);

    static inline Handle<HapticFeedbackManager> _instance;

    std::vector<HapticRoot> hapticRootList;
    /// Points into `hapticRootList`.
    Table* _currentHapticPlacementDataList = nullptr;
    bool amplitudeSupported_ = true;
};

using HapticPlacement = HapticFeedbackManager::HapticPlacement;

}  // namespace pellora
