#pragma once

#include "engine/scene/Component.h"

namespace pellora {

/// Shows the current theme's sand colours when Control+M is pressed. A developer adds it to a canvas.
class BoardTileCreation : public Component {
public:
    /// Does nothing while the palette is up already.
    void EnableCreation();

private:
    void onCreate() override;
    void onUpdate() override;

    Node* colorSelectionParent = nullptr;
    bool isCreationEnabled = false;
};

}  // namespace pellora
