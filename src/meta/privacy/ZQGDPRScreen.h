#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Node.h"
#include "foundation/screens/IScreen.h"

namespace pellora {

struct GDPRScreenData {
    /// It must pop the screen.
    Action acceptBtnCallback;
};

/// Asks the player to accept the privacy policy and the terms. The back key does not dismiss it.
class ZQGDPRScreen : public Component, public IScreen {
public:
    void Init(const std::any& data) override;
    void CleanUp() override;
    void OnBtnBack() override {}

private:
    void onCreate() override;
    void onBtnAcceptClick();

    Event<> acceptEvent;
    Node* dialog = nullptr;
    Scope opening_;
};

}  // namespace pellora
