// What the board, the tray pieces and the wand need of the game session.
#pragma once

#include <string>

#include "board/theme/SandPalette.h"
#include "engine/core/Math.h"
#include "engine/core/Port.h"

namespace pellora {

class Board2d;
class CameraShake;
class Node;
class Piece2D;

class BoardSessionPort {
public:
    virtual ~BoardSessionPort() = default;

    // The game.

    /// True while the session is leaving the game panel; nothing new is started on the board then.
    virtual bool goingForTransition() = 0;
    /// Whether tray pieces can be picked up.
    virtual void setInputEnabled(bool enabled) = 0;
    virtual void onPointerDown(Piece2D& piece) = 0;
    virtual void onPointerUp(Piece2D& piece) = 0;
    /// The one way in which points reach the score.
    virtual void UpdateScore(int points, int combo, Color color, Vec2 screenPosition,
                             bool isPlacementScore) = 0;
    /// Shows the floating score without adding it.
    virtual void ShowScoreIncrementAnim(int score, int comboCount, Color color, Vec2 screenPosition) = 0;
    virtual void OnComboReset() = 0;
    virtual void CheckAndShowAdBreak() = 0;
    /// True runs the revive, false starts a new game.
    virtual void Reset(bool didRevived) = 0;
    /// Hands the cell to the board's `SetTile`, if there is a board.
    virtual void SetTile(int row, int col, SandColor baseColor, float darkenFactor) = 0;
    /// Empties the saved game and writes it.
    virtual void resetSavedGame() = 0;
    virtual void MagicWandPowerUpUsed() = 0;

    // The tutorial.

    virtual bool isVisualTutorialRunning() = 0;
    virtual void FinishTutorial() = 0;

    // The game screen. Each of these pointers is null while the screen has no such object.

    virtual Board2d* board() = 0;
    virtual CameraShake* cameraShake() = 0;
    virtual Node* GameOverBarrier() = 0;
    virtual Node* DangerRedFlash() = 0;
    /// The tray's area on the canvas.
    virtual Node* slotArea() = 0;
    virtual void AnimateBG(Color color) = 0;
    virtual void AnimateGameOverBarrier() = 0;
    virtual void ShowBoardFillGreyScaleAnim(Action onComplete) = 0;
    /// The developers' label under that tray slot.
    virtual void setPieceText(int dockId, const std::string& text, Color color) = 0;
    /// The developers' read-out of the progressive difficulty.
    virtual void setDifficultyText(const std::string& text) = 0;

    // The palette.

    /// The themes replace its content.
    virtual SandPalette& blockColorData() = 0;
    Color GetBaseColorFromEnum(SandColor sand) { return paletteColor(blockColorData(), sand); }
    Color GetVisualColor(SandColor sand, float darkenFactor) {
        return GetBaseColorFromEnum(sand).shaded(darkenFactor);
    }
};

inline BoardSessionPort& boardSession() {
    return port<BoardSessionPort>();
}

}  // namespace pellora
