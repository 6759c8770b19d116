// The records that the game's own dialogs are pushed with. Those of the continue and game-over dialogs are in
// foundation/screens/ScreenData.h.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Owner.h"
#include "foundation/records/SandColor.h"

namespace pellora {

class Node;
class Text;

enum class LevelUpType { Score, ColorUnlock };

struct LevelUpDialogData {
    /// Gets the gems won, which it must grant itself; 0 when the player backed out.
    std::function<void(int)> onPop;
    LevelUpType levelUpType = LevelUpType::Score;
    /// Shown for `Score`.
    std::string milestoneText;
    /// Shown for `ColorUnlock`.
    SandColor sandColor = SandColor::None;
    /// The HUD's gem icon and counter.
    Handle<Node> targetCoinImage;
    Handle<Text> coinText;
};

struct PauseScreenData {
    Action onPop;
    double time = 0;
};

struct GamePlayThemeSelectorScreenData {
    /// Carried along; the picker returns to the dialog under it without telling it.
    Action onPop;
};

struct AdBreakScreenData {
    /// Runs a second after the notice opens, unless it was closed sooner.
    Action showInterstial;
    Action onPop;
};

}  // namespace pellora
