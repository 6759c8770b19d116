// The pieces of the haptics screen: the editor of one moment's pattern, and its number fields.
#pragma once

#include <string>
#include <vector>

#include "devtools/DevWidgets.h"
#include "foundation/haptics/HapticFeedbackManager.h"

namespace pellora {

/// Every preset, in the order in which the screen lists them.
std::vector<platform::HapticPreset> hapticPresets();

/// The three numbers of a shaped pattern, a row each.
struct PatternInputs {
    InputField* amplitudeInput = nullptr;
    InputField* frequencyInput = nullptr;
    InputField* durationInput = nullptr;

    /// The fields are named `prefix` + "-amplitude" and so on.
    static PatternInputs addTo(Node& section, const std::string& prefix);

    void show(const HapticFeedbackManager::HapticPlacementData& data) const;
    /// These two refuse a text that is no number.
    void playConstant() const;
    void playEmphasis() const;
};

/// Shows the fields that the chosen kind of pattern has. It goes on a section of a list.
class DevPlacementItem : public Component {
public:
    /// Adds the fields; call it once.
    void Init(const HapticFeedbackManager::HapticPlacementData& data);

    HapticPlacement placementIndex() const { return placement_; }
    /// What the fields hold; a text that is no number counts as 0.
    HapticFeedbackManager::HapticPlacementData editedData() const;

private:
    HapticFeedbackManager::HapticTypes chosenType() const;
    platform::HapticPreset chosenPreset() const;
    void OnTypeDropDownChanged();
    void OnBtnClick_Test();

    HapticPlacement placement_ = HapticPlacement::ButtonClick;
    Dropdown* typeDropdown = nullptr;
    /// Chooses the preset.
    Dropdown* placementDropdown = nullptr;
    PatternInputs numbers;
};

const char* nameOf(HapticPlacement placement);

}  // namespace pellora
