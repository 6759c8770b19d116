// The board as it stands in the scene.
#pragma once

#include "board/Board2d.h"
#include "board/effects/CameraShake.h"
#include "engine/scene/Graphic.h"

namespace pellora {

struct BoardParts {
    Board2d& board;
    /// The well behind the sand, to be tinted with the theme's `boardData`.
    Graphic& boardBGImage;
    /// The dashed game-over line; white until it is tinted.
    Graphic& GameOverBarrier;
    /// Pulses while it is active, which it is not at first.
    Node& DangerRedFlash;
    CameraShake& cameraShake;
};

/// Builds the board under `world`, a node at the world's origin. It has no cells until `CreateBoard`, which
/// is to be called once the session's port answers with these parts.
BoardParts buildBoard(Node& world);

}  // namespace pellora
