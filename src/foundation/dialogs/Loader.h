#pragma once

#include "foundation/screens/ClosableScreen.h"

namespace pellora {

struct LoaderData {
    /// Runs only when the player leaves the wait with the back key.
    Action onPop;
};

/// The wait overlay. Whoever pushes it pops it when the awaited work ends.
class Loader : public ClosableScreen {
public:
    Loader() : ClosableScreen(ScreenType::Loader) {}

    void Init(const std::any& data) override;
    void CleanUp() override;

private:
    void onCreate() override;

    Node* spinner = nullptr;
};

}  // namespace pellora
