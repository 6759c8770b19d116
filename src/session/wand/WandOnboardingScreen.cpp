/*
 * Runs the wand demo as a loop: paint the script's picture, let it settle, tour the stops, cast,
 * remove the last colour, settle and start over. Sequences hand over to animation callbacks and
 * back, and all of them hang on one scope, so the loop can be ended at any point. The script is
 * read and the layout built in `onCreate`, and `Init` relies on both.
 */
#include "session/wand/WandOnboardingScreen.h"

#include "board/ports/BoardSessionPort.h"
#include "board/wand/WandLayout.h"
#include "engine/core/Assets.h"
#include "engine/time/Clocks.h"
#include "foundation/json/Json.h"
#include "foundation/prefs/PlayerPrefManager.h"

namespace pellora {

namespace {
// Seconds.
constexpr float beforeFirstSettle = 0.1f;
constexpr float beforeTour = 0.2f;
constexpr float moveSeconds = 1;
// Counted from the start of the move, so a colour stays highlighted for about 1.5 seconds after
// the 1 second of travel.
constexpr float secondsPerStop = 2.5f;
constexpr float beforeCast = 0.5f;
constexpr float strikeToSettle = 0.85f;
constexpr float beforeRepeat = 0.5f;

/// Once a settle has gone over more cells than this, it runs one pass a frame.
constexpr int cellsBeforePacing = 100;
}  // namespace

void WandOnboardingScreen::onCreate() {
    script_ = fromJsonOrThrow<WandDemoScript>(readAsset("data/wand-demo.json")).value();
    buildLayout();
}

void WandOnboardingScreen::onUpdate() {
    if (isPlaying_) sand_.advance(clocks().deltaTime());
}

void WandOnboardingScreen::Init(const std::any& data) {
    const auto* record = unpackRecord<WandOnboardingData>(data);
    if (!record) return;
    setOnPop(record->onPop);
    // A second `Init` would otherwise leave two loops painting the same sand.
    stopDemo();
    isPlaying_ = true;
    SetupGrid();
}

void WandOnboardingScreen::CleanUp() {
    ClosableScreen::CleanUp();
    stopDemo();
}

void WandOnboardingScreen::OnBtnClicked_OK() {
    playClick();
    PlayerPrefManager::Set(PlayerPrefKeys::WandOnboardingShown, 1);
    close();
}

void WandOnboardingScreen::stopDemo() {
    isPlaying_ = false;
    demo_.cancelAll();
    // The tweens run on their nodes and only their completions hang on `demo_`, so they are
    // cancelled separately.
    tween::cancel(*target);
    tween::cancel(explosionEffectImage->node());
    wandEffect->animator->stop();
    wandEffect->node().setActive(false);
    explosionEffectImage->node().setActive(false);
}

Vec2 WandOnboardingScreen::GetTargetToTile(GridPosition cell) const {
    const Rect area = target->parent()->rect();
    // `y` is the column and `x` the row, and the half leads to the middle of the cell. In an area
    // of 680 by 255, row 2 and column 10 give (89.25, 21.25) from its lower corner.
    return area.min + (Vec2(cell.y, cell.x) + 0.5f) * area.size() / Vec2(DemoSand::cols, DemoSand::rows);
}

void WandOnboardingScreen::JumpTargetToTile(GridPosition cell) const {
    target->setLocalPosition(GetTargetToTile(cell));
}

void WandOnboardingScreen::SetupGrid() {
    sand_.paint(script_.startingTiles);
    target->setActive(false);
    startSequence(demo_, AnimateTargetPositions());
}

void WandOnboardingScreen::TileAnimation(GridPosition cell, DemoSand::Effect effect) {
    // Kept for the cast, which removes the colour of the last stop the marker reached.
    lastTarget = cell;
    const SandColor color = sand_.colorAt(cell.x, cell.y);
    targetColor->color = boardSession().GetBaseColorFromEnum(color);
    sand_.startEffect(color, effect);
}

Sequence WandOnboardingScreen::AnimateTargetPositions() {
    co_await nextFrame();
    JumpTargetToTile(script_.targetPositions.at(0));
    co_await gameSeconds(beforeFirstSettle);
    co_await OrganizeTiles();
    target->setActive(true);
    // Colourless until the marker arrives at its first stop.
    targetColor->color = Color::clear();
    co_await gameSeconds(beforeTour);

    for (size_t stop = 1; stop < script_.targetPositions.size(); ++stop) {
        const GridPosition cell = script_.targetPositions[stop];
        // The old highlight ends before the marker leaves, so two colours are never lit together.
        CanclePreviouse();
        tween::moveLocal(*target, GetTargetToTile(cell), moveSeconds)
            .ease(Ease::InOutSine)
            .onComplete(demo_, [this, cell] { TileAnimation(cell, DemoSand::Effect::Highlight); });
        co_await gameSeconds(secondsPerStop);
    }
    wandEffectParent->setLocalPosition(target->localPosition());
    co_await WandAnimation();
}

Sequence WandOnboardingScreen::WandAnimation() {
    co_await gameSeconds(beforeCast);
    CanclePreviouse();
    target->setActive(false);
    wandEffect->node().setActive(true);
    wandEffect->SetTrigger(wandCastTrigger, demo_, [this](int) { Handle_OnWandAnimationComplete(); });
}

void WandOnboardingScreen::Handle_OnWandAnimationComplete() {
    wandEffect->node().setActive(false);
    TileAnimation(lastTarget, DemoSand::Effect::Removal);
    PlayFrames();
    // The wait starts together with the removal, whose grains need time to shrink before the sand
    // above can drop into their cells.
    delayedCall(demo_, strikeToSettle, [this] { startSequence(demo_, MoveTileDownIfBottomEmpty()); });
}

void WandOnboardingScreen::PlayFrames() {
    playWandBurst(*explosionEffectImage).onComplete(demo_, [this] {
        explosionEffectImage->node().setActive(false);
    });
}

Sequence WandOnboardingScreen::MoveTileDownIfBottomEmpty() {
    co_await OrganizeTiles();
    co_await gameSeconds(beforeRepeat);
    // Starts the next round as a new sequence while this one runs out, so the rounds don't nest.
    SetupGrid();
}

Sequence WandOnboardingScreen::OrganizeTiles() {
    co_await nextFrame();
    int visited = 0;
    while (const int cells = sand_.settleOnce()) {
        visited += cells;
        // The count is never reset within a settle. Passes of 60 and 50 cells run in one frame,
        // then 110 exceeds 100 and each later pass takes a frame of its own.
        if (visited > cellsBeforePacing) co_await nextFrame();
    }
}

}  // namespace pellora
