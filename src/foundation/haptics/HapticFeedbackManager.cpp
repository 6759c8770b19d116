/*
 * Looks up a haptic moment in the table chosen for this device and passes the entry's pattern on
 * to the platform. The table is picked at first use and remembered as a pointer into the list of
 * roots, so that list must not be resized or reordered afterwards. Without a table or an entry,
 * PlayHaptic does nothing.
 */
#include "foundation/haptics/HapticFeedbackManager.h"

#include <algorithm>

#include "engine/scene/Scenes.h"

namespace pellora {

HapticFeedbackManager* HapticFeedbackManager::Instance() {
    // A miss is not remembered: the scenes are searched again on the next call.
    if (!_instance) _instance = scenes().find<HapticFeedbackManager>();
    return _instance.get();
}

void HapticFeedbackManager::onCreate() {
    scenes().keep(node());
}

HapticFeedbackManager::Table* HapticFeedbackManager::currentHapticPlacementDataList() {
    // If no table fits, the pointer stays null and the choice is made again on the next call.
    if (!_currentHapticPlacementDataList) PopulateCurrentHaptic();
    return _currentHapticPlacementDataList;
}

HapticFeedbackManager::HapticPlacementData* HapticFeedbackManager::GetPlacementData(
    HapticPlacement placement) {
    Table* table = currentHapticPlacementDataList();
    if (!table) return nullptr;
    const auto found = std::ranges::find(*table, placement, &HapticPlacementData::hapticPlacement);
    // Points into the live table, so adding or removing entries there can invalidate it.
    return found == table->end() ? nullptr : &*found;
}

void HapticFeedbackManager::PlayHaptic(HapticPlacement placement) {
    const HapticPlacementData* entry = GetPlacementData(placement);
    if (!entry) return;
    switch (entry->hapticType) {
        case HapticTypes::Preset: return PlayPreset(entry->presetType);
        case HapticTypes::Constant: return PlayConstant(entry->amplitude, entry->frequency, entry->duration);
        case HapticTypes::Emphasis: return PlayEmphasis(entry->amplitude, entry->frequency);
    }
}

void HapticFeedbackManager::PlayPreset(platform::HapticPreset preset) {
    platform::haptics().playPreset(preset);
}

void HapticFeedbackManager::PlayConstant(float amplitude, float frequency, float duration) {
    platform::haptics().playConstant(amplitude, frequency, duration);
}

void HapticFeedbackManager::PlayEmphasis(float amplitude, float frequency) {
    platform::haptics().playEmphasis(amplitude, frequency);
}

void HapticFeedbackManager::PopulateCurrentHaptic() {
    _currentHapticPlacementDataList = tableOf(HapticPlateform::All);
    // A table for all devices wins over the other kinds, and the amplitude query is then skipped.
    if (_currentHapticPlacementDataList) return;
    amplitudeSupported_ = AndroidHasAmplitudeControl();
    _currentHapticPlacementDataList =
        tableOf(amplitudeSupported_ ? HapticPlateform::Android : HapticPlateform::AndroidWithoutAmp);
}

bool HapticFeedbackManager::AndroidHasAmplitudeControl() {
    try {
        return platform::haptics().hasAmplitudeControl();
    } catch (const std::exception&) {
        // A failed query counts as no amplitude control, which leads to the AndroidWithoutAmp
        // table.
        return false;
    }
}

HapticFeedbackManager::Table* HapticFeedbackManager::tableOf(HapticPlateform kind) {
    const auto found = std::ranges::find(hapticRootList, kind, &HapticRoot::hapticPlateform);
    // With several roots of one kind, the first is used.
    return found == hapticRootList.end() ? nullptr : &found->hapticPlacementDataList;
}

}  // namespace pellora
