#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Node.h"

namespace pellora {

/// The hidden way into the developer mode, and the part of the settings list that this mode adds.
class DeveloperSection : public Component {
public:
    /// The settings are to close, as by their back button.
    Event<> onLeave;

    /// At each opening of the settings. Asks the remote config for the pass phrase while it is not known.
    void init();
    /// A tap on the hidden target. Enough of them ask for the pass phrase.
    void ToggleDevMode();

private:
    void onCreate() override;

    void setDeveloper(bool isDeveloper);
    void showForDevelopers();
    void OnpasswordChooseInputPop(const std::string& text);
    void ToggleDevSection();
    void onBtnDevChoosePieces();

    Node* devSection = nullptr;
    int tapCount = 0;
};

}  // namespace pellora
