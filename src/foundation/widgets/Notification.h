#pragma once

#include <string>

#include "engine/gfx/Text.h"
#include "engine/time/Tween.h"

namespace pellora {

/// A toast: it fades the text on its node in, and after its time fades it out and destroys the node.
/// The time runs from its creation, also if it is never shown.
class Notification : public Component {
public:
    static constexpr int defaultSeconds = 3;

    void show(std::string notification, int time = defaultSeconds);

private:
    void onCreate() override;
    void onUpdate() override;

    Text* text_ = nullptr;
    float remainingTime = defaultSeconds;
    bool leaving_ = false;
    Tween fade_;
};

}  // namespace pellora
