/*
 * Builds the card that is up while a power-up is aimed: a panel fitted to its parent, a close
 * button in the top right corner and a heading. The result holds references into the node tree, so
 * it is valid only while those nodes live.
 */
#include "board/wand/PowerUpPanel.h"

#include "engine/kit/Kit.h"

namespace pellora {

namespace {
/// As wide as the board's frame.
constexpr Vec2 panelSize{882, 392};
constexpr float sideMargin = 24;
constexpr float titleY = 124;
constexpr float closeInset = 22;
}  // namespace

// The width is taken from the panel at the time of the call, so the panel has to be sized first.
Node& PowerUpPanel::addCaption(std::string text, float lineY, float size, Color color) const {
    const float width = node.size().x - 2 * kit::metrics::margin;
    return kit::label(node, std::move(text), size, color).node().at(0, lineY).sized(width, 0);
}

PowerUpPanel buildPowerUpPanel(Node& parent, std::string name, std::string title) {
    Shape& box = kit::panel(parent, std::move(name));
    box.radius = kit::metrics::cardRadius;
    // A parent 800 wide gives 800 - 48 = 752; from 930 on the full 882 applies.
    const float width = std::min(panelSize.x, parent.size().x - 2 * sideMargin);
    Node& node = box.node().at(0, PowerUpPanel::y).sized(width, panelSize.y);
    auto& close =
        kit::iconButton(node, "close", kit::icons::close).at(Anchor::TopRight, -closeInset, -closeInset);

    const PowerUpPanel panel{node, close.control()};
    panel.addCaption(std::move(title), titleY, kit::fontSize::heading, kit::colors::text);
    return panel;
}

}  // namespace pellora
