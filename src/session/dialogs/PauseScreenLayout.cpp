/*
 * Builds the pause box and draws its switches. buildLayout makes the box and an empty row, which
 * subclasses then fill through addTile and addSwitch. A switch carries two pictures, its plain
 * icon and a struck-out overlay, and drawSwitches shows one of them according to the setting it
 * points to.
 */
#include "engine/kit/Kit.h"
#include "foundation/state/Globals.h"
#include "session/dialogs/PauseScreenBase.h"

namespace pellora {

using namespace kit;

namespace {
constexpr Vec2 tileSize{200, 210};
constexpr float tileButtonHeight = 150;
constexpr float halfButtonHeight = 116;
/// The "on" picture of a switch that is off.
constexpr float hiddenAlpha = 0.01f;

ThickButton& halfButton(Node& pair, std::string name, std::string glyph, std::string text) {
    // Two of these and the gap between them fill the inner width exactly.
    return button(pair, std::move(name))
        .sized((metrics::dialogInnerWidth - metrics::gap) / 2, halfButtonHeight)
        .icon(std::move(glyph))
        .label(std::move(text));
}

/// The same icon, faint and struck through.
Node& offOverlay(const ThickButton& button) {
    Node& overlay = button.face().addChild("off").stretch();
    // Icon and size are copied from the button, so its glyph has to be set before this is called.
    icon(overlay, button.glyph().text(), button.glyph().fontSize, colors::faintText);
    Node& stroke = overlay.addChild("stroke").sized(112, 12);
    stroke.rotation = 45;
    stroke.add<Shape>(colors::red, ShapeStyle::round);
    return overlay;
}
}  // namespace

void PauseScreenBase::buildLayout() {
    Dialog& box = kit::dialog(node(), "PAUSED");
    box.closeButton().onClick.add(this, &PauseScreenBase::OnBtnBack);
    dialog = &box.node();
    dialog->get<VerticalLayout>()->spacing = metrics::gap;

    Node& shelf = card(*dialog, "switches").node().sized(metrics::dialogInnerWidth, tileSize.y + 48);
    // addTile puts its tiles in here, so buildLayout has to run before it.
    tiles_ = &row(shelf, tileSize.y, 20).node().at(0, -8);

    Node& upper = row(*dialog, halfButtonHeight).node();
    halfButton(upper, "home", icons::home, "HOME").onClick(this, &PauseScreenBase::OnBtnHomeClick);
    halfButton(upper, "restart", icons::retry, "RESTART").onClick(this, &PauseScreenBase::onBtnRestartClick);
    Node& lower = row(*dialog, halfButtonHeight).node();
    halfButton(lower, "tutorial", icons::help, "TUTORIAL")
        .onClick(this, &PauseScreenBase::onBtnTutorialClick);
    halfButton(lower, "settings", icons::gear, "SETTINGS")
        .onClick(this, &PauseScreenBase::OnBtnSettingsClick);

    // Buttons that a subclass adds later land below this one, since the box stacks its children in
    // order.
    button(*dialog, "resume", Tone::Go)
        .sized(metrics::dialogInnerWidth, metrics::buttonHeight)
        .icon(icons::play)
        .label("RESUME")
        .onClick(this, &PauseScreenBase::OnBtnBack);
}

ThickButton& PauseScreenBase::addTile(std::string name, std::string glyph, std::string caption,
                                      Action onClick) {
    // The tile is 210 high and its button 150, which leaves 60 at the bottom for the caption.
    Node& tile = tiles_->addChild("tile").sized(tileSize.x, tileSize.y);
    label(tile, std::move(caption), fontSize::small, colors::softText)
        .node()
        .anchor(Anchor::Bottom)
        .stretchX();
    return button(tile, std::move(name))
        .sized(tileButtonHeight + 16, tileButtonHeight)
        .at(Anchor::Top, 0, 0)
        .icon(std::move(glyph))
        .onClick(this, std::move(onClick));
}

ThickButton& PauseScreenBase::addSwitch(std::string name, std::string glyph, std::string caption,
                                        Setting setting, Action onClick) {
    ThickButton& button = addTile(std::move(name), std::move(glyph), std::move(caption), std::move(onClick));
    // The setting is a pointer to member, so the entry holds no value of its own that could go
    // stale.
    switches_.push_back({setting, &button, &offOverlay(button)});
    return button;
}

void PauseScreenBase::drawSwitches() {
    for (const Switch& entry : switches_) {
        const bool on = globals().gameSettings.*entry.setting;
        // With the setting off, the plain icon fades to 0.01 and the overlay takes its place. The
        // button itself stays active, as it has to turn the setting on again.
        entry.button->tone(on ? Tone::Go : Tone::Quiet).glyph().color.a = on ? 1 : hiddenAlpha;
        entry.offOverlay->setActive(!on);
    }
}

}  // namespace pellora
