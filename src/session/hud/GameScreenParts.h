// The objects that the game screen is made of.
#pragma once

#include <array>
#include <vector>

#include "board/Board2d.h"
#include "board/piece/Piece2D.h"
#include "board/piece/TraySlot.h"
#include "engine/gfx/Image.h"
#include "engine/gfx/Shape.h"
#include "engine/gfx/Text.h"

namespace pellora {

class Animator;
class CameraShake;

struct GameScreenParts {
    // Behind the world.
    /// The frame around `backGroundImage`, which is the theme's picture.
    Handle<Node> bg;
    Handle<Image> backGroundImage;

    // In the world.
    /// At the origin; the parent of the board and the tray.
    Handle<Node> world;
    Handle<Board2d> board;
    Handle<CameraShake> cameraShake;
    Handle<Graphic> boardBGImage;
    Handle<Graphic> GameOverBarrier;
    Handle<Node> DangerRedFlash;
    Handle<Node> slotsArea3d;
    std::array<Handle<Piece2D>, traySlotCount> pieces;
    std::array<Handle<Graphic>, traySlotCount> slotBGImage;

    // On the canvas.
    /// Covers the canvas, under every screen; the parent of all that follows.
    Handle<Node> hud;
    /// The tray's place on the canvas.
    Handle<Node> slotArea;
    /// All that lies above the board, and all that lies below the tray. The session never hides these two.
    Handle<Node> topPanel;
    Handle<Node> bottomPanel;

    Handle<Node> topProgressBar;
    Handle<Node> gemIcon;
    Handle<Text> gemsText;
    Handle<Animator> diamondDeductAnim;
    Handle<Text> diamondDeductText;
    Handle<Text> bestScoreText;
    /// The milestones at the two ends of the bar, and the score on it.
    Handle<Text> score;
    Handle<Text> targetMilestoneScore;
    Handle<Text> score_barText;
    Handle<Shape> milestoneProgressBarImage;
    /// Classic scoring shows the score alone in place of the bar.
    Handle<Node> milestoneBarObjects;
    Handle<Node> scoreSecondaryBg;
    Handle<Text> scoreSecondary;

    /// The row of the power-up buttons.
    Handle<Node> bottomArea;
    Handle<Text> bombPrice;
    Handle<Text> wandPrice;
    Handle<Node> videoBtn;
    Handle<Text> videoAdRewardText;
    Handle<Animator> bombMenu;
    /// Activating it opens the wand.
    Handle<Node> hammerPowerUp;

    /// The first-line hint.
    Handle<Animator> PlayTutorialAnim;
    Handle<Node> scoreAnimParent;
    Handle<Node> confetti;

    // For developers.
    /// Holds the button and all these labels.
    Handle<Node> devTools;
    Handle<Node> devHud;
    Handle<Text> devHudText;
    Handle<Text> themeText;
    Handle<Text> dev_InputFieldText;
    std::array<Handle<Text>, traySlotCount> pieceText;
};

}  // namespace pellora
