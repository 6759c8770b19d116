// The pieces of the game screen's canvas. Each adds its objects under `ui.hud`, records them in `ui` and
// binds its buttons to it.
#pragma once

namespace pellora {

class SandGameUIManager;

/// The gem balance, the best score, the pause button and the milestone bar.
void layOutTopPanel(SandGameUIManager& ui);
/// The power-up buttons.
void layOutBottomPanel(SandGameUIManager& ui);
/// Closed at first. Its animator has the state "BombMenu".
void layOutBombMenu(SandGameUIManager& ui);
/// Hidden at first. Its animator has the states "DoubleArrow" and "Finish".
void layOutFirstLineHint(SandGameUIManager& ui);
void layOutDevTools(SandGameUIManager& ui);

}  // namespace pellora
