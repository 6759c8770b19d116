// The game screen as it stands in the scene.
#pragma once

namespace pellora {

class SandGameUIManager;
class SceneParent;

/// Fills a panel made by `addPanel` with the board, the tray and the HUD, and hands them to the session's
/// controller, which is made too if there is none yet.
SandGameUIManager& buildGameScreen(SceneParent& panel);

}  // namespace pellora
