#pragma once

#include "devtools/DevWidgets.h"
#include "foundation/screens/ClosableScreen.h"

namespace pellora {

struct DevDBScreenData {
    Action onPop;
};

/// Shows, logs and shares the stored profile, with its tokens masked.
class DevDBScreen : public ClosableScreen {
public:
    DevDBScreen() : ClosableScreen(ScreenType::DevDBScreen) {}

    void Init(const std::any& data) override;

private:
    void onCreate() override;
    void OnBtnProfileClick();
    /// Opens the input dialog, whose text goes nowhere.
    void OnBtnQueryClick();

    devkit::TextPane* respText = nullptr;
};

}  // namespace pellora
