// The records of screens that are pushed from a folder above their own.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Owner.h"
#include "foundation/records/PopUp.h"

namespace pellora {

class Node;
class Text;

/// For `ReviveScreen`.
struct ContinueScreenData {
    /// True when the player paid or watched a video to go on.
    std::function<void(bool)> hammerClick;
    int hammerCost = 0;
    int time = 0;
    Action onPop;
};

struct GameOverScreenData {
    Action onPop;
    int score = 0;
    /// The game in progress is wiped as the screen opens.
    bool deleteSaveGame = false;
};

struct VideoAdData {
    /// True only when the video was watched to its reward.
    std::function<void(bool)> onPop;
    std::string adPlacement;
};

struct DiamondsAnimScreenData {
    /// Where the gems start; unset, the middle of the screen.
    Handle<Node> source;
    /// The gem icon that they fly to.
    Handle<Node> destination;
    /// The gem counter that counts up.
    Handle<Text> targetText;
    int coinsAdded = 0;
    Action onPop;
    /// Flying gems in place of the short animation.
    bool isAnim2 = false;
    /// No "+N" at the source.
    bool dontShowText = false;
    /// The profile holds the gems already, so the counter starts that much below the balance.
    bool isCoinsAlreadyAdded = false;
};

/// For `ShopManager`.
struct ShopData {
    Action onPop;
    bool isFromLevelEnd = false;
    /// The home tab bar stays visible below it.
    bool showBottomBar = false;
};

struct LeaderboardData {
    /// A `LeaderBoardTypes` value.
    int leaderboardType = 0;
    bool fromHome = false;
    /// It closes by shrinking towards `startPos`.
    bool runAnim = false;
    bool showBottomBar = false;
    Vec2 startPos{0, 0};
    Action onPop;
};

struct ReviewUsScreenData {
    /// True when it was closed with its OK button.
    std::function<void(bool)> onPop;
    /// The store's own review flow may be used.
    bool isNative = false;
    PopUp popupObj;
    bool fromHome = false;
};

struct SettingsData {
    /// Handed on to the game-over report when the game is reset.
    int playTime = 0;
    Action onPop;
    bool showBottomBar = false;
};

struct DevDialogsTestScreenData {
    Action onPop;
};

}  // namespace pellora
