#include "session/hud/GameScreenLayout.h"

#include "board/BoardLayout.h"
#include "board/effects/CameraShake.h"
#include "board/prefill/PrefilledBoardImageDecoder.h"
#include "board/theme/ThemeManager.h"
#include "board/wand/HammerPowerUp.h"
#include "engine/kit/Frames.h"
#include "engine/scene/Camera.h"
#include "foundation/scenes/Panel.h"
#include "session/SandGameUIManager.h"
#include "session/feedback/Confetti.h"
#include "session/feedback/ScoreHighlights.h"
#include "session/hud/HudLayout.h"
#include "session/save/GameDataManager.h"
#include "session/tutorial/TutorialManager.h"

namespace pellora {

namespace {
/// World units: the board with a margin. On a narrower screen the board and the tray shrink together.
constexpr float playAreaWidth = 4.82f;
/// Canvas units.
constexpr Vec2 slotAreaSize{860, 200};
constexpr float slotAreaY = -465;
/// How far the HUD's two panels slide when the screen comes and goes.
constexpr float slideDistance = 380;

/// The screen is built while the splash is up, and what is made on demand then would go with the splash.
template <class... Manager>
void keepForTheRun() {
    (scenes().keep(Manager::Instance().node()), ...);
}

void layOutWorld(SandGameUIManager& ui, Node& panel) {
    ui.backGroundImage = panel.getInChildren<Image>(true);
    ui.bg = ui.backGroundImage->node().parent();

    ui.world = panel.addChild("world");
    const float visibleWidth = 2 * camera().halfHeight * camera().aspect();
    ui.world->scale = Vec2(std::min(1.0f, visibleWidth / playAreaWidth));
    const BoardParts board = buildBoard(*ui.world);
    ui.board = board.board;
    ui.boardBGImage = board.boardBGImage;
    ui.GameOverBarrier = board.GameOverBarrier;
    ui.DangerRedFlash = board.DangerRedFlash;
    ui.cameraShake = board.cameraShake;

    ui.slotsArea3d = ui.world->addChild("tray");
    for (int index = 0; index < traySlotCount; ++index) {
        const TraySlotParts slot = buildTraySlot(*ui.slotsArea3d, index);
        ui.pieces[index] = slot.piece;
        ui.slotBGImage[index] = slot.slotBGImage;
    }
}

/// Back to front.
void layOutHud(SandGameUIManager& ui, Node& canvas) {
    // The world is laid out by the screen's height, and the HUD keeps in line with it: on a taller phone both
    // are larger than the widgets of the other screens.
    const float zoom = screenSize().y / Canvas::designSize.y / Canvas::pixelsPerUnit();
    Node& hud = canvas.addChild("hud").sized(Canvas::width() / zoom, Canvas::height() / zoom);
    hud.scale = Vec2(zoom);
    ui.hud = hud;
    ui.slotArea = hud.addChild("slotArea").at(0, slotAreaY).sized(slotAreaSize.x, slotAreaSize.y);
    ui.slotArea->add<kit::KeepClear>();
    layOutDevTools(ui);
    layOutFirstLineHint(ui);
    layOutTopPanel(ui);
    layOutBottomPanel(ui);
    buildScoreHighlights(hud, *ui.milestoneProgressBarImage->node().parent());
    ui.scoreAnimParent = hud.addChild("scorePopups").stretch();
    layOutBombMenu(ui);
    ui.hammerPowerUp = buildWand(hud).node();
    ui.confetti = buildConfetti(hud);

    TutorialView view;
    view.backgroundImage = *ui.backGroundImage;
    view.topPanel = ui.topPanel;
    view.bottomPanel = ui.bottomPanel;
    view.cameraBackgroundColor = camera().background;
    view.boardScale = ui.world->scale.x;
    buildTutorial(hud, std::move(view));
}

void poseScreen(const SandGameUIManager& ui, float shown) {
    ui.topPanel->at(0, slideDistance * (1 - shown));
    ui.bottomPanel->at(0, -slideDistance * (1 - shown));
    ui.hud->alpha = ui.world->alpha = clamp01(shown);
}
}  // namespace

SandGameUIManager& buildGameScreen(SceneParent& panel) {
    keepForTheRun<ThemeManager, PrefilledBoardImageDecoder, GameDataManager>();
    if (!SandGameManager::Instance) addNamed<SandGameManager>(panel.node());

    // It comes to life only once it has all its parts.
    Node& holder = panel.node().addChild("SandGameUIManager").setActive(false);
    auto& ui = holder.add<SandGameUIManager>();
    SandGameManager::Instance->sandGameUIManager = ui;
    layOutWorld(ui, panel.node());
    layOutHud(ui, *panel.mainCanvas);
    holder.setActive(true);

    panel.onEnableFunctions = {ui.board->node()};
    animatePanel(panel, [&ui](float shown) { poseScreen(ui, shown); });
    return ui;
}

}  // namespace pellora
