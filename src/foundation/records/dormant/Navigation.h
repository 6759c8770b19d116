// Screens and moments of the level-based modes.
#pragma once

#include "foundation/records/dormant/Dormant.h"
#include "foundation/screens/ScreenType.h"

namespace pellora::dormant {

// The values count up from 0, so a scene number left at zero reads as Splash, not as an unset
// scene.
struct GameScenes {
    enum : int { Splash = 0, Home = 1, Game = 2 };
};

namespace SceneTypes {
// The constants are pointers to characters. Comparing two of them with `==` compares addresses, so
// compare the text instead, for example through `std::string_view`. Being `inline`, each constant
// is one object shared by the source files that include this header.
inline constexpr const char* HOME = "HOME";
inline constexpr const char* LEVEL_BROWSER = "LEVEL_BROWSER";
inline constexpr const char* FRIEND_CHALLENGE = "FRIEND_CHALLENGE";
inline constexpr const char* DAILY_CHALLENGE = "DAILY_CHALLENGE";
inline constexpr const char* GAME_PACKS = "GAME_PACKS";
inline constexpr const char* USER_PROFILE = "USER_PROFILE";
inline constexpr const char* FRIEND_PROFILE = "FRIEND_PROFILE";
inline constexpr const char* INBOX = "INBOX";
inline constexpr const char* SETTINGS = "SETTINGS";
inline constexpr const char* SHOP = "SHOP";
inline constexpr const char* MORE_GAMES = "MORE_GAMES";
inline constexpr const char* STAGE_LEADERBOARD = "STAGE_LEADERBOARD";
inline constexpr const char* LEVEL_LEADERBOARD = "LEVEL_LEADERBOARD";
inline constexpr const char* DAILY_CHALLENGE_LEADERBOARD = "DAILY_CHALLENGE_LEADERBOARD";
inline constexpr const char* FRIEND_CHALLENGE_LEADERBOARD = "FRIEND_CHALLENGE_LEADERBOARD";
inline constexpr const char* SPLASH = "SPLASH";
inline constexpr const char* FRIEND_STANDINGS = "FRIEND_STANDINGS";
inline constexpr const char* GIFTS_INBOX = "GIFTS_INBOX";
inline constexpr const char* GIFTS_SEND = "GIFTS_SEND";
inline constexpr const char* GIFTS_REQUEST = "GIFTS_REQUEST";
inline constexpr const char* DAILY_REWARD = "DAILY_REWARD";
inline constexpr const char* ABOUT = "ABOUT";
inline constexpr const char* WEEKLY_LEADERBOARD = "WEEKLY_LEADERBOARD";
inline constexpr const char* LAST_WEEK_LEADERBOARD = "LAST_WEEK_LEADERBOARD";
inline constexpr const char* DAILY_LEADERBOARD = "DAILY_LEADERBOARD";
inline constexpr const char* GAME_UI = "GAME_UI";
inline constexpr const char* TOURNAMENT = "TOURNAMENT";
// The text is not the constant's own name, unlike the others in this list. Use the constant
// instead of typing the string, because a comparison with the text STAGE_COMPLETED would not
// match.
inline constexpr const char* STAGE_COMPLETED = "GAME_COMPLETED";
inline constexpr const char* GAME_END = "GAME_END";
inline constexpr const char* LEVEL_COMPLETED = "LEVEL_COMPLETED";
inline constexpr const char* LEVEL_FAILED = "LEVEL_FAILED";
inline constexpr const char* LEVEL_END = "LEVEL_END";
}  // namespace SceneTypes

/// Where the navigation was, or is going.
struct UINavigationInfo {
    int sceneNo = 0;
    // A plain integer, while the stack below holds `ScreenType` values. Its default of 0 cannot be
    // told apart from a screen numbered 0.
    int screen = 0;
    // Null until a stack is given, which differs from a stack with no screens. Test for null
    // before reading the last entry.
    NullableList<ScreenType> screenStack;
    // The friend and the pack can be null when nothing is selected. `tournamentId` has no null
    // state and starts at 0.
    NullableText selectedFriendId;
    NullableText selectedPackId;
    int tournamentId = 0;

    RECORD_FIELDS(sceneNo, screen, screenStack, selectedFriendId, selectedPackId, tournamentId)
};

}  // namespace pellora::dormant
