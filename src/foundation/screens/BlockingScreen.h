#pragma once

#include "engine/scene/Component.h"

namespace pellora {

class Text;

/// Covers the app for good once the player's account has been deleted. Its one button leaves the app.
class BlockingScreen : public Component {
public:
    void showBlockScreen();

private:
    void onCreate() override;
    void onBtnOk();

    Text* msg = nullptr;
};

}  // namespace pellora
