// How each of the game's moments feels.
#include "foundation/haptics/HapticFeedbackManager.h"

namespace pellora {

// Builds one table per platform kind from a single list. Android gets the rows as written, and
// AndroidWithoutAmp gets a copy reduced to presets.
std::vector<HapticFeedbackManager::HapticRoot> HapticFeedbackManager::standardTables() {
    using enum HapticPlacement;
    using enum HapticTypes;
    using enum platform::HapticPreset;

    // {moment, kind, preset, amplitude, frequency, seconds}
    const Table shaped{
        {ButtonClick, Preset, Selection},
        {PickBlock, Emphasis, LightImpact, 0.35f, 0.6f},
        {SandTouch, Constant, SoftImpact, 0.3f, 0.15f, 0.04f},
        {Match, Constant, MediumImpact, 0.5f, 0.4f, 0.12f},
        {ComboMatch, Constant, HeavyImpact, 0.75f, 0.55f, 0.18f},
        {LevelUp, Preset, Success},
        {MagicWandUse, Constant, RigidImpact, 0.45f, 0.85f, 0.3f},
        {Diamond, Emphasis, Selection, 0.25f, 0.9f},
    };
    // The preset named in a Constant or Emphasis row is what this table plays, so SandTouch
    // becomes {SandTouch, Preset, SoftImpact}, without its 0.3, 0.15 and 0.04.
    Table plain;
    for (const HapticPlacementData& entry : shaped)
        plain.push_back({entry.hapticPlacement, Preset, entry.presetType});
    return {{HapticPlateform::Android, shaped}, {HapticPlateform::AndroidWithoutAmp, plain}};
}

}  // namespace pellora
