#pragma once

#include <vector>

#include "devtools/screens/DevPlacementItem.h"
#include "foundation/screens/ClosableScreen.h"

namespace pellora {

/// Edits and tries out the pattern of each haptic moment. The edits last until the app ends.
class DevHapticControls : public ClosableScreen {
public:
    DevHapticControls() : ClosableScreen(ScreenType::DevHapticControls) {}

    void Init(const std::any& data) override;
    void OnBtnBack() override;

private:
    void onCreate() override;
    void addTestButtons(Node& list);
    void SetValues();

    /// Shown on a device that has no amplitude control.
    Node* apmlitudeSupported = nullptr;
    Node* placementItemsParent = nullptr;
    std::vector<DevPlacementItem*> placementItems;
};

}  // namespace pellora
