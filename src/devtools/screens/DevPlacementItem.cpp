/*
 * Edits one haptic record through two dropdowns and three number fields. Init fills the controls
 * from the record, a change of kind shows or hides rows, and editedData turns the controls back
 * into a record. PatternInputs wraps the number fields, so the same rows also serve for trying a
 * pattern that belongs to no placement. Dropdown values are plain indexes, so the order of the
 * lists matters throughout.
 */
#include "devtools/screens/DevPlacementItem.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "engine/core/Strings.h"

namespace pellora {

using HapticTypes = HapticFeedbackManager::HapticTypes;
using HapticPlacementData = HapticFeedbackManager::HapticPlacementData;

namespace {
std::optional<float> numberIn(const InputField* field) {
    return parseNumber<float>(field->text());
}

// Hides the whole row, taking the control's direct parent to be that row.
void showRowOf(const Control* control, bool shown) {
    control->node().parent()->setActive(shown);
}
}  // namespace

const char* nameOf(HapticPlacement placement) {
    // The names must follow the enum's order. A missing one would leave a null pointer at the end,
    // and a placement outside the range makes at() throw.
    constexpr std::array<const char*, HapticFeedbackManager::placementCount> names{
        "ButtonClick", "PickBlock", "SandTouch", "Match", "ComboMatch", "LevelUp", "MagicWandUse", "Diamond"};
    return names.at(static_cast<std::size_t>(placement));
}

// Dropdown indexes refer to this order: Warning is shown as index 2, and chosenPreset turns 2 back
// into Warning.
std::vector<platform::HapticPreset> hapticPresets() {
    using enum platform::HapticPreset;
    return {Selection,    Success,     Warning,     Failure,    LightImpact,
            MediumImpact, HeavyImpact, RigidImpact, SoftImpact, None};
}

PatternInputs PatternInputs::addTo(Node& section, const std::string& prefix) {
    return {&devkit::inputRow(section, prefix + "-amplitude", "Amplitude, 0 to 1"),
            &devkit::inputRow(section, prefix + "-frequency", "Frequency, 0 to 1"),
            &devkit::inputRow(section, prefix + "-duration", "Duration, s")};
}

void PatternInputs::show(const HapticPlacementData& data) const {
    amplitudeInput->setText(fmt::to_string(data.amplitude));
    frequencyInput->setText(fmt::to_string(data.frequency));
    durationInput->setText(fmt::to_string(data.duration));
}

void PatternInputs::playConstant() const {
    const auto amplitude = numberIn(amplitudeInput);
    const auto frequency = numberIn(frequencyInput);
    const auto duration = numberIn(durationInput);
    if (!amplitude || !frequency || !duration)
        return devkit::refuse("Amplitude, frequency and duration must be numbers");
    HapticFeedbackManager::PlayConstant(*amplitude, *frequency, *duration);
}

// The duration is not read, so a bad text in that field does not stop an emphasis.
void PatternInputs::playEmphasis() const {
    const auto amplitude = numberIn(amplitudeInput);
    const auto frequency = numberIn(frequencyInput);
    if (!amplitude || !frequency) return devkit::refuse("Amplitude and frequency must be numbers");
    HapticFeedbackManager::PlayEmphasis(*amplitude, *frequency);
}

void DevPlacementItem::Init(const HapticPlacementData& data) {
    placement_ = data.hapticPlacement;
    const std::string name = nameOf(placement_);
    const std::vector<platform::HapticPreset> presets = hapticPresets();
    std::vector<std::string> presetNames(presets.size());
    std::ranges::transform(presets, presetNames.begin(), platform::presetName);

    // These labels have to stand in the order of HapticTypes, since the index is cast to and from
    // it.
    typeDropdown = &devkit::dropdownRow(node(), name + "-type", "Kind", {"Preset", "Constant", "Emphasis"});
    placementDropdown = &devkit::dropdownRow(node(), name + "-preset", "Preset", std::move(presetNames));
    numbers = PatternInputs::addTo(node(), name);
    devkit::button(node(), name + "-test", "Test").onClick(this, &DevPlacementItem::OnBtnClick_Test);

    typeDropdown->setValue(static_cast<int>(data.hapticType));
    // The position in the list is the dropdown's value. A record's preset must be in the list:
    // with ten entries, a missing one would give 10, which is past the end.
    placementDropdown->setValue(
        static_cast<int>(std::ranges::find(presets, data.presetType) - presets.begin()));
    numbers.show(data);
    typeDropdown->onValueChanged.add(this, [this](int) { OnTypeDropDownChanged(); });
    // The listener was added after the values were set, so this call gives the rows their first
    // state.
    OnTypeDropDownChanged();
}

HapticTypes DevPlacementItem::chosenType() const {
    return static_cast<HapticTypes>(typeDropdown->value());
}

platform::HapticPreset DevPlacementItem::chosenPreset() const {
    return hapticPresets().at(placementDropdown->value());
}

// Hidden fields are read as well, so switching to a preset does not lose the numbers.
HapticPlacementData DevPlacementItem::editedData() const {
    return {placement_,
            chosenType(),
            chosenPreset(),
            numberIn(numbers.amplitudeInput).value_or(0),
            numberIn(numbers.frequencyInput).value_or(0),
            numberIn(numbers.durationInput).value_or(0)};
}

void DevPlacementItem::OnTypeDropDownChanged() {
    const bool isPreset = chosenType() == HapticTypes::Preset;
    // Without amplitude control a constant pattern shows only its duration and an emphasis shows
    // no number at all. The hidden fields keep their text, and the Test button still reads them.
    const bool isShaped = !isPreset && HapticFeedbackManager::Instance()->isAmplitudeSupported();
    showRowOf(placementDropdown, isPreset);
    showRowOf(numbers.amplitudeInput, isShaped);
    showRowOf(numbers.frequencyInput, isShaped);
    showRowOf(numbers.durationInput, chosenType() == HapticTypes::Constant);
}

void DevPlacementItem::OnBtnClick_Test() {
    switch (chosenType()) {
        case HapticTypes::Preset: return HapticFeedbackManager::PlayPreset(chosenPreset());
        case HapticTypes::Constant: return numbers.playConstant();
        case HapticTypes::Emphasis: return numbers.playEmphasis();
    }
}

}  // namespace pellora
