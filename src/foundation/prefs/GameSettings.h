// The player's switches. `Utillites::loadSettings` fills them from the preferences.
#pragma once

namespace pellora {

/// Only `NORMAL` is played.
namespace GamePlayMode {
inline constexpr int SUDOKU = 50;
inline constexpr int NORMAL = 100;
inline constexpr int ADVENTURE = 150;
inline constexpr int FRIEND_CHALLENGE = 200;
inline constexpr int DAILY_CHALLENGE = 300;
inline constexpr int FRIEND_DESIGNED_LEVELS = 400;
inline constexpr int TEST_DESIGNED_LEVELS = 500;
inline constexpr int OWN_DESIGNED_LEVELS = 600;
inline constexpr int TOURNAMENT = 700;
}  // namespace GamePlayMode

/// The preference keys of the switches, stored as 1 and 0, and of the game mode.
namespace SettingKeys {
inline constexpr const char* music = "music";
inline constexpr const char* sounds = "sounds";
inline constexpr const char* vibrate = "vibrate";
inline constexpr const char* gameMode = "gameMode";
}  // namespace SettingKeys

struct GameSettings {
    bool sounds = false;
    bool music = false;
    bool vibrate = false;
    int normalThemeId = 0;
    int sudokuThemeId = 0;
    /// One of `GamePlayMode`.
    int gamePlayMode = 0;
};

}  // namespace pellora
