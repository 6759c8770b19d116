// What a service shows over the whole game: an ad, the store's sheet, a consent dialog.
#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace pellora::platform {

/// A canvas that outlives scenes and holds the focus and all input until it is closed. The app is not paused.
class SystemOverlay : public Component {
public:
    /// The back key calls `onBack`, if there is one.
    static SystemOverlay& open(std::string name, Action onBack = {});

    /// Hides it at once and gives the game its focus back.
    void close();

private:
    void onUpdate() override;
};

}  // namespace pellora::platform
