#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Node.h"

namespace pellora {

/// A page of help whose Continue button appears only when there has been time to read it.
/// Its node covers a canvas.
class HelpButtonTutorial : public Component {
public:
    Event<> OnContinueClicked;

    void OnBtnClicked_Continue() const { OnContinueClicked.raise(); }

private:
    void onCreate() override;
    void onStart() override;
    void adaptToScreen();

    Node* ContinueButton = nullptr;
    Node* Title = nullptr;
    Node* Instructions = nullptr;
};

}  // namespace pellora
