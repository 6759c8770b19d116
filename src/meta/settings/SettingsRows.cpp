/*
 * Builds the cards and rows of the settings list. addRow() makes what both kinds of row share, a
 * thin rule, a badge and a title; addLinkRow() and SwitchRow then put an arrow or a switch into
 * the room kept free at the end.
 */
#include "meta/settings/SettingsRows.h"

#include "engine/kit/Kit.h"

namespace pellora {

namespace {
using namespace kit;

constexpr float padding = 32;
constexpr float badgeSize = 84;
constexpr float badgeRadius = 26;
constexpr float offAlpha = 0.35f;
/// Room at the end of a row for its arrow or its switch.
constexpr float arrowRoom = 50;
constexpr float switchRoom = 170;

SettingsRow addRow(Node& card, const RowLook& look, float endRoom) {
    Button& button = tapArea(card, look.name);
    Node& row = button.node().sized(0, metrics::rowHeight);
    row.addChild("rule")
        .anchor(Anchor::Top)
        .sized(0, 3)
        .stretchX()
        .add<Image>(colors::softText.withAlpha(0.1f));

    Node& badge = row.addChild("badge").anchor(Anchor::Left).sized(badgeSize, badgeSize);
    badge.add<Shape>(ShapeStyle{badgeRadius, look.color, look.color.shaded(0.78f)});
    // The glyph takes 84 * 0.56, about 47, which leaves a coloured rim around it.
    icon(badge, look.glyph, badgeSize * 0.56f);

    Text& title = label(row, look.title, 52);
    title.alignment = Anchor::Left;
    // Ends endRoom before the right edge, to keep the title off the arrow (50) or the switch
    // (170).
    title.node().stretchX(badgeSize + metrics::gap, endRoom);
    return {&button, &badge, &title};
}
}  // namespace

Node& addRowCard(Node& list, std::string heading) {
    Node& box = card(list, "card").node();
    auto& layout = box.add<VerticalLayout>();
    layout.padding = {padding, 10, padding, 6};
    layout.expandWidth = layout.fitContent = true;
    Text& caption = label(box, std::move(heading), fontSize::small, colors::faintText);
    caption.alignment = Anchor::Left;
    caption.node().sized(0, 76);
    return box;
}

SettingsRow addLinkRow(Node& card, const RowLook& look) {
    const SettingsRow row = addRow(card, look, arrowRoom);
    icon(row.button->node(), icons::forward, fontSize::small, colors::faintText).node().anchor(Anchor::Right);
    return row;
}

// toggle_ is built from row_.button, so row_ must stay declared before toggle_ in the class.
SwitchRow::SwitchRow(Node& card, const RowLook& look)
    : row_(addRow(card, look, switchRoom)), toggle_(&toggle(row_.button->node(), "switch")) {
    // Lets a tap on the switch through to the row's button, which does the switching.
    toggle_->node().anchor(Anchor::Right).blocksPointer = false;
}

// Only paints the state; the setting itself is changed elsewhere. An off row also dims its badge
// to 0.35.
void SwitchRow::show(bool on) const {
    toggle_->setOn(on);
    row_.badge->alpha = on ? 1 : offAlpha;
}

}  // namespace pellora
