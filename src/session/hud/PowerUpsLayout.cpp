/*
 * Builds the row of bomb, wand and video buttons and the bomb menu, which starts inactive. The
 * buttons' texts are recorded in `ui`, where `UpdateHUD` fills in the prices and the reward.
 * Presses go to the handlers of `SandGameUIManager`, and `ActivateBombPopup` plays the "BombMenu"
 * state defined here.
 */
#include "board/wand/PowerUpPanel.h"
#include "engine/kit/Kit.h"
#include "engine/time/Animator.h"
#include "session/SandGameUIManager.h"
#include "session/hud/HudLayout.h"

namespace pellora {

namespace {
/// Each button stands under a slot of the tray.
constexpr Vec2 powerUpSize{274, 120};
// Three buttons of 274 and two gaps of 20 make a row of 862.
constexpr float powerUpGap = 20;
constexpr float rowMargin = 34;

constexpr float menuRise = 160;
constexpr float menuSeconds = 0.22f;

/// An icon and a number of gems.
kit::ThickButton& gemButton(Node& row, std::string name, const char* icon, kit::Tone tone) {
    return kit::button(row, std::move(name), tone)
        .sized(powerUpSize.x, powerUpSize.y)
        .icon(icon)
        .label("")
        .picture("gem");
}
}  // namespace

void layOutBottomPanel(SandGameUIManager& ui) {
    using Ui = SandGameUIManager;
    ui.bottomPanel = ui.hud->addChild("bottomPanel").stretch();
    ui.bottomArea = ui.bottomPanel->addChild("bottomArea");
    Node& row = kit::row(*ui.bottomArea, powerUpSize.y, powerUpGap).node();
    kit::keepWithinParent(row, rowMargin);

    ui.bombPrice = gemButton(row, "bomb", kit::icons::bomb, kit::Tone::Plain)
                       .onClick(&ui, &Ui::OnBtnBombPowerUpClick)
                       .text();
    ui.wandPrice = gemButton(row, "wand", kit::icons::wand, kit::Tone::Plain)
                       .onClick(&ui, &Ui::OnBtnMagicWondPowerupClick)
                       .text();
    auto& video =
        gemButton(row, "video", kit::icons::video, kit::Tone::Video).onClick(&ui, &Ui::OnBtnVideoAdClick);
    ui.videoBtn = video.node();
    ui.videoAdRewardText = video.text();
}

void layOutBombMenu(SandGameUIManager& ui) {
    const PowerUpPanel panel = buildPowerUpPanel(*ui.hud, "bombMenu", "BOMB");
    Node& menu = panel.node.setActive(false);
    kit::icon(menu, kit::icons::bomb, 130, kit::colors::gold);
    panel.addCaption("Tap the sand to blow it up", -122, kit::fontSize::body, kit::colors::softText);
    panel.close.onClick.add(&ui, &SandGameUIManager::OnBtnBombPopupClose);

    // The tracks capture `menu` by reference, which holds because their animator sits on that same
    // node.
    ui.bombMenu = menu.add<Animator>();
    // The menu starts 160 below `PowerUpPanel::y` and rises to it in 0.22 seconds, overshooting a
    // little before it settles. It is opaque after half that time, so the overshoot can be seen.
    ui.bombMenu->define("BombMenu")
        .track(0, menuSeconds, Ease::OutBack,
               [&menu](float t) { menu.at(0, PowerUpPanel::y - menuRise * (1 - t)); })
        .track(0, menuSeconds / 2, Ease::OutQuad, [&menu](float t) { menu.alpha = t; });
}

}  // namespace pellora
