/*
 * Runs the wand that removes all grains of one colour. Enabling the node blocks board input and
 * aims at a cell; while the pointer is held, the target follows it and the grains of the target's
 * colour blink. The use button fixes the colour and starts the cast animation, whose end removes
 * the grains, adds the score and plays a burst, after which `close` gives input back.
 * `isHammerUsed` is true from the press until `close`, and it keeps aiming and a second cast out
 * in between.
 */
#include "board/wand/HammerPowerUp.h"

#include "board/Board2d.h"
#include "board/piece/InputManager.h"
#include "board/ports/BoardSessionPort.h"
#include "board/sand/GameOverFlow.h"
#include "engine/input/Input.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/HitTest.h"
#include "foundation/sound/SoundManager.h"

namespace pellora {

namespace {
/// The marker rides this share of the screen's height above the finger, which would hide it.
constexpr float fingerClearance = 0.05f;
constexpr float markerMoveSeconds = 0.04f;
constexpr int blinkColumnsPerFrame = 5;
// The stop is staggered by column: column 20 gets 0.1 seconds.
constexpr float blinkStopSecondsPerColumn = 0.005f;
constexpr float wandSoundDelay = 0.8f;

Board2d& board() {
    return *boardSession().board();
}

Vec2 onScreen(const SimpleTile& tile) {
    return InputManager::GetWorldToScreenPosition(board().GetTilePosition(tile.row, tile.col));
}
}  // namespace

HammerPowerUp& buildWand(Node& canvas) {
    Node& root = canvas.addChild("hammerPowerUp").stretch().setActive(false);
    const WandParts parts = layOutWand(root);
    auto& wand = root.add<HammerPowerUp>(parts);
    parts.UseButton.onClick.add(&wand, &HammerPowerUp::UseHammerButton);
    parts.CloseButton.onClick.add(&wand, &HammerPowerUp::CloseHammerScreenButton);
    return wand;
}

void HammerPowerUp::onEnable() {
    // Paired with `close`, which enables input again; a way out that skips it would leave the
    // board blocked.
    boardSession().setInputEnabled(false);
    // A cast that was hidden along with the game panel is paid for, so it plays on.
    if (isHammerUsed) return;

    parts_.hammerUIParent.setActive(true);
    parts_.hammerTarget.setActive(true);
    const CellIndex top = board().GetHighestRowNCol();
    currentTargetTile = board().GetTile(top.row, top.col);
    parts_.hammerTarget.setWorldPosition(onScreen(*currentTargetTile));
    updateUseBtnStatus(isOccupied(*currentTargetTile));
    showTargetColor();
}

void HammerPowerUp::onUpdate() {
    if (isHammerUsed) return;
    // Left open, it would lie over the tray of the next game, whose pieces take presses right through it.
    if (board().gameOverFlag) {
        hideControls();
        close();
        return;
    }
    if (!input().pointerHeld()) return;
    // Presses on the two buttons are left out, or pressing the use button would first move the
    // target to a cell near that button.
    if (!isPointerOver(parts_.UseButton.node()) && !isPointerOver(parts_.CloseButton.node())) MoveTarget();
}

// Runs in every frame of a hold. The probe point lies above the finger, by 100 pixels on a screen
// 2000 high, and the marker glides to the cell found there instead of to the finger.
void HammerPowerUp::MoveTarget() {
    const Vec2 probe = input().pointerPosition() + Vec2(0, fingerClearance * screenSize().y);
    currentTargetTile = &board().GetTileAtPosition(InputManager::GetWorldPositionFromMouse(probe));
    // The last glide may still be running, and two at once would pull the marker to different
    // cells.
    hammerMoveTween.cancel();
    hammerMoveTween = tween::move(parts_.hammerTarget, onScreen(*currentTargetTile), markerMoveSeconds);
    updateUseBtnStatus(isOccupied(*currentTargetTile));
    // Restarting for the same colour would stop and start the blinking in each frame of the hold.
    if (currentTargetTile->baseColor != previousColor) showTargetColor();
}

void HammerPowerUp::showTargetColor() {
    previousColor = currentTargetTile->baseColor;
    parts_.hammerBGSprite.color = boardSession().GetBaseColorFromEnum(previousColor);
    // Must come before the new blink starts, because it empties `blinkTiles` and stops the
    // sequence held in `blinkCoroutine`.
    StopBlinkingTiles();
    if (previousColor != SandColor::Clear) AnimationSelectedTiles(previousColor);
}

void HammerPowerUp::updateUseBtnStatus(bool onGrain) {
    parts_.UseButton.node().setActive(onGrain);
    parts_.noValidTargetText.setActive(!onGrain);
}

void HammerPowerUp::AnimationSelectedTiles(SandColor color) {
    // Remembers which tiles to stop later; the sequence itself reads the board and not this list.
    blinkTiles = board().GetTilesWithSameColor(color);
    blinkCoroutine = startSequence(this, BlinkWithDelay(color));
}

// Starts the blinking five columns a frame, waiting before columns 0, 5, 10 and so on. Each cell
// is tested when its turn comes, as the board may have changed during the waits.
Sequence HammerPowerUp::BlinkWithDelay(SandColor color) {
    for (int col = 0; col < board().cells.cols(); ++col) {
        if (col % blinkColumnsPerFrame == 0) co_await endOfFrame();
        for (int row = 0; row < board().cells.rows(); ++row) {
            SimpleTile& tile = board().cells(row, col);
            if (isOccupied(tile) && tile.baseColor == color) tile.DirectBlink();
        }
    }
}

void HammerPowerUp::StopBlinkingTiles() {
    // The sequence is stopped first, or it would go on starting tiles after this loop. The
    // exchange leaves the list empty, so a repeated call stops nothing twice.
    blinkCoroutine.stop();
    for (SimpleTile* tile : std::exchange(blinkTiles, {})) {
        tile->StopBlinkTile(static_cast<float>(tile->col) * blinkStopSecondsPerColumn);
    }
}

void HammerPowerUp::UseHammerButton() {
    if (isHammerUsed) return;
    if (!currentTargetTile || !isOccupied(*currentTargetTile)) {
        updateUseBtnStatus(false);
        return;
    }
    SoundManager::instance->PlayButtonClickSound();
    isHammerUsed = true;
    // Kept apart from the target, since the cell may hold another colour by the time the animation
    // ends.
    castColor_ = currentTargetTile->baseColor;
    parts_.UseButton.node().setActive(false);
    hideControls();

    // Comes after `hideControls`, which cancels the glide, so the effect appears where the marker
    // stopped.
    parts_.WandEffect.setActive(true).setWorldPosition(parts_.hammerTarget.worldPosition());
    parts_.wandAnimator.node().setActive(true);
    parts_.wandAnimator.SetTrigger(wandCastTrigger, this, [this](int) { Handle_OnWandAnimationComplete(); });
    delayedCall(this, wandSoundDelay, [] { SoundManager::instance->PlayWandSound(1); });
    // Reported when the cast starts and not when the grains go, so hiding the panel midway does
    // not undo the use.
    boardSession().MagicWandPowerUpUsed();
}

void HammerPowerUp::Handle_OnWandAnimationComplete() {
    SoundManager::instance->HapticVibration(HapticFeedbackManager::HapticPlacement::MagicWandUse);
    parts_.wandAnimator.node().setActive(false);
    RemoveColorFromTarget();
    PlayFrames([this] { close(); });
    servicesPort().sendAttributionEvent("MagicWand", scoreAndTimeEventParams());
}

void HammerPowerUp::RemoveColorFromTarget() {
    TileList grains = board().GetTilesWithSameColor(castColor_);
    // Counted before the list is moved away. Each grain is worth one point, so 120 grains add 120,
    // and no score is added if the colour has gone.
    const int points = static_cast<int>(grains.size());
    board().DestroyTiles(std::move(grains));
    if (points > 0) Board2d::AddScore(points, 0, Color::white(), board().centreOnScreen());
}

// The callback runs after the burst has ended and its image is hidden; the cast passes `close`, so
// board input stays blocked until then.
void HammerPowerUp::PlayFrames(Action callback) {
    playWandBurst(parts_.explosionEffectImage).onComplete(this, [this, callback = std::move(callback)] {
        parts_.explosionEffectImage.node().setActive(false);
        callback();
    });
}

void HammerPowerUp::CloseHammerScreenButton() {
    SoundManager::instance->PlayButtonClickSound();
    hideControls();
    close();
}

void HammerPowerUp::hideControls() {
    StopBlinkingTiles();
    hammerMoveTween.cancel();
    parts_.hammerTarget.setActive(false);
    parts_.hammerUIParent.setActive(false);
}

void HammerPowerUp::close() {
    // Reset here because `onEnable` returns early while it is set, and the next opening would show
    // no controls.
    isHammerUsed = false;
    node().setActive(false);
    boardSession().setInputEnabled(true);
}

}  // namespace pellora
