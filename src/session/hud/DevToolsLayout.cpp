/*
 * Builds a stretched layer of developer read-outs, a label for each tray slot and a button that
 * calls `OnBtnDev`. The labels start empty and are recorded in `ui`.
 */
#include "engine/kit/Kit.h"
#include "session/SandGameUIManager.h"
#include "session/hud/HudLayout.h"

namespace pellora {

namespace {
/// The read-outs lie in the empty top of the board.
constexpr float readoutLeft = -400;
constexpr float readoutWidth = 660;
constexpr float slotPitch = 290;
constexpr float pieceTextY = -584;

// The pivot in the top left corner makes `top` the label's upper edge. A label at 645 with a
// height of 120 reaches down to 525, clear of the next one at 480.
Text& readout(Node& parent, float top, float height) {
    Text& text = kit::label(parent, "", kit::fontSize::tiny, kit::colors::softText);
    text.alignment = Anchor::TopLeft;
    text.node().pivot(Anchor::TopLeft).at(readoutLeft, top).sized(readoutWidth, height);
    return text;
}
}  // namespace

void layOutDevTools(SandGameUIManager& ui) {
    Node& tools = ui.hud->addChild("devTools").stretch();
    ui.devTools = tools;
    ui.themeText = readout(tools, 685, 40);
    ui.dev_InputFieldText = readout(tools, 645, 120);
    ui.devHudText = readout(tools, 480, 120);
    ui.devHud = ui.devHudText->node();

    for (int slot = 0; slot < traySlotCount; ++slot) {
        Text& text = kit::label(tools, "", kit::fontSize::tiny);
        // Slot 0 lands at x = -290 and slot 1 at the centre.
        text.node().at(static_cast<float>(slot - 1) * slotPitch, pieceTextY).sized(slotPitch, 40);
        ui.pieceText[slot] = text;
    }
    kit::iconButton(tools, "dev", kit::icons::terminal, kit::Tone::Quiet)
        .at(340, 620)
        .onClick(&ui, &SandGameUIManager::OnBtnDev);
}

}  // namespace pellora
