#include "engine/kit/Kit.h"
#include "engine/time/Animator.h"
#include "session/SandGameUIManager.h"
#include "session/hud/HudLayout.h"

namespace pellora {

namespace {
constexpr Vec2 powerUpSize{252, 124};

/// The menu covers the tray and the power-up buttons.
constexpr Vec2 menuSize{850, 380};
constexpr float menuY = -554;
constexpr float menuRise = 160;
constexpr float menuSeconds = 0.22f;
constexpr float closeInset = 22;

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
    Node& row = kit::row(*ui.bottomArea, powerUpSize.y, 36).node();
    kit::keepWithinParent(row, kit::metrics::gap);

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
    Node& menu = kit::panel(*ui.hud, "bombMenu").node().at(0, menuY).sized(menuSize.x, menuSize.y);
    menu.setActive(false);
    kit::label(menu, "BOMB", kit::fontSize::heading).node().at(0, 122);
    kit::icon(menu, kit::icons::bomb, 130, kit::colors::gold).node().at(0, 0);
    kit::label(menu, "Tap the sand to blow it up", kit::fontSize::body, kit::colors::softText)
        .node()
        .at(0, -122);
    kit::iconButton(menu, "close", kit::icons::close)
        .at(Anchor::TopRight, -closeInset, -closeInset)
        .onClick(&ui, &SandGameUIManager::OnBtnBombPopupClose);

    ui.bombMenu = menu.add<Animator>();
    ui.bombMenu->define("BombMenu")
        .track(0, menuSeconds, Ease::OutBack, [&menu](float t) { menu.at(0, menuY - menuRise * (1 - t)); })
        .track(0, menuSeconds / 2, Ease::OutQuad, [&menu](float t) { menu.alpha = t; });
}

}  // namespace pellora
