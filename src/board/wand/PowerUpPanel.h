// The panel that covers the tray and the power-up buttons while a power-up is aimed.
#pragma once

#include <string>

#include "engine/kit/ThickButton.h"

namespace pellora {

struct PowerUpPanel {
    /// Where it rests on the canvas.
    static constexpr float y = -548;

    Node& node;
    /// Named "close".
    Button& close;

    /// A line of text across it, `lineY` above its middle.
    Node& addCaption(std::string text, float lineY, float size, Color color) const;
};

PowerUpPanel buildPowerUpPanel(Node& parent, std::string name, std::string title);

}  // namespace pellora
