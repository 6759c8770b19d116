#pragma once

#include "engine/scene/Node.h"

namespace pellora {

class Shape;
class Text;

/// The card that shows the player's user id and copies it when it is tapped.
class UserIdCopyController : public Component {
private:
    void onCreate() override;
    void onStart() override;
    void onBtnUserIdClick();
    static void onBtnAboutClick();

    Text* userIdText = nullptr;
    /// The heading and the id, which give way to the confirmation.
    Node* idLines_ = nullptr;
    /// The confirmation, and what it covers the card with.
    Text* msgText = nullptr;
    Shape* bgImage = nullptr;
};

}  // namespace pellora
