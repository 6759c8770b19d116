#pragma once

#include "foundation/screens/ClosableScreen.h"

namespace pellora {

class Text;

/// Announces an ad break and the gems that it earns. It asks for the ad after a second, and closes with the
/// ad or after three.
class AdBreakScreen : public ClosableScreen {
public:
    AdBreakScreen() : ClosableScreen(ScreenType::AdBreakScreen) {}

    void Init(const std::any& data) override;
    void CleanUp() override;
    void OnBtnBack() override { close(); }

private:
    void onCreate() override;
    void onBtnOk() { close(); }
    void onAdbreakInterstitialClosed() { close(); }

    Text* adRewardText = nullptr;
    /// Owns the timers and the wait for the ad's close, from `Init` to the first close.
    Scope opening_;
};

}  // namespace pellora
