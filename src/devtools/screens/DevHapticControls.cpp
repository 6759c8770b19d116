/*
 * Builds a page with an editor for each haptic placement that has a record, followed by buttons
 * that try out patterns. onCreate makes the fixed parts, Init rebuilds the editors from the
 * manager's records, and leaving the page writes the fields back into those records. Until then
 * the placement buttons, which go through the manager, do not see the edits.
 */
#include "devtools/screens/DevHapticControls.h"

namespace pellora {

namespace {
constexpr HapticFeedbackManager::HapticPlacementData manualSample{
    .amplitude = 0.5f, .frequency = 0.5f, .duration = 0.2f};

HapticFeedbackManager& haptics() {
    return *Handle<HapticFeedbackManager>(HapticFeedbackManager::Instance());
}
}  // namespace

void DevHapticControls::onCreate() {
    Node& list = devkit::list(devkit::page(*this, "HAPTICS").body());
    apmlitudeSupported = &devkit::note(list, "This device has no amplitude control.").node();
    // Added empty and ahead of the test buttons, so the editors that Init puts in it later still
    // come before them.
    auto& items = kit::column(list, 0);
    items.expandWidth = true;
    placementItemsParent = &items.node();
    addTestButtons(list);
}

void DevHapticControls::addTestButtons(Node& list) {
    Node& manual = devkit::section(list, "Try a pattern");
    const PatternInputs numbers = PatternInputs::addTo(manual, "manual");
    numbers.show(manualSample);
    Node& kinds = devkit::buttonRow(manual);
    // The copy holds only the three field pointers, so a press reads the text as it is then.
    devkit::button(kinds, "play-constant", "Constant").onClick(this, [numbers] { numbers.playConstant(); });
    devkit::button(kinds, "play-emphasis", "Emphasis").onClick(this, [numbers] { numbers.playEmphasis(); });

    Node& presets = devkit::section(list, "Try a preset");
    for (const platform::HapticPreset preset : hapticPresets()) {
        // None is in the shared list for the editors' dropdown, but gets no button.
        if (preset == platform::HapticPreset::None) continue;
        const std::string name = platform::presetName(preset);
        devkit::button(devkit::buttonGrid(presets, 3), "play-" + name, name).onClick(this, [preset] {
            HapticFeedbackManager::PlayPreset(preset);
        });
    }

    Node& moments = devkit::section(list, "Play as the game does now");
    for (int index = 0; index < HapticFeedbackManager::placementCount; ++index) {
        // The cast needs the placements to be numbered from 0 without gaps.
        const auto placement = static_cast<HapticPlacement>(index);
        const std::string name = nameOf(placement);
        devkit::button(devkit::buttonGrid(moments, 2), "play-" + name, name).onClick(this, [placement] {
            haptics().PlayHaptic(placement);
        });
    }
}

void DevHapticControls::Init(const std::any& /*data*/) {
    // The pointers lead to components on the child nodes, so they must go together with those
    // nodes, or SetValues would follow dangling ones.
    placementItems.clear();
    placementItemsParent->destroyChildren();
    for (int index = 0; index < HapticFeedbackManager::placementCount; ++index) {
        const auto* record = haptics().GetPlacementData(static_cast<HapticPlacement>(index));
        if (!record) continue;
        Node& section = devkit::section(*placementItemsParent, nameOf(record->hapticPlacement));
        placementItems.emplace_back(&section.add<DevPlacementItem>())->Init(*record);
    }
    // Known only once a record has been asked for.
    apmlitudeSupported->setActive(!haptics().isAmplitudeSupported());
}

void DevHapticControls::OnBtnBack() {
    // The fields have to be read before the pop, while the editors are sure to exist.
    SetValues();
    popSelf();
}

void DevHapticControls::SetValues() {
    for (const DevPlacementItem* item : placementItems) {
        // The record is looked up afresh and replaced whole, so a field whose text is no number is
        // written as 0.
        if (auto* record = haptics().GetPlacementData(item->placementIndex())) *record = item->editedData();
    }
}

}  // namespace pellora
