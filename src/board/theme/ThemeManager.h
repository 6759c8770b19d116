// The colour themes of the game screen.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "board/theme/SandPalette.h"
#include "engine/core/Event.h"
#include "engine/gfx/Sprite.h"
#include "foundation/core/Singleton.h"

namespace pellora {

/// The player's choice is stored as these numbers.
enum class ThemeType { Default, DefaultV1, DefaultV2, Theme1, Theme2, Theme3, Theme4, Theme5, DefaultV3 };

/// The member's name; empty for a value that names none.
std::string_view nameOf(ThemeType type);

struct SpriteColor {
    /// Empty for a part that is only tinted.
    Sprite sprite;
    Color color = Color::white();
};

struct ThemeData {
    ThemeType themeType = ThemeType::Default;
    SandPalette sandColorData;
    SpriteColor boardData;
    /// Its sprite is made to cover a 3:4 screen; narrower ones show its middle.
    SpriteColor backgroundData;
    SpriteColor dockData;
};

/// The themes that come with the game, one for each type.
std::vector<ThemeData> loadThemes();

/// Remembers the player's theme and copies its palette into the session's.
class ThemeManager : public Singleton<ThemeManager> {
public:
    static inline Event<> OnGamePlayThemeChanged;

    /// The first stands in for a stored type that no theme has.
    std::vector<ThemeData> gameplayThemes = loadThemes();
    /// Blank until a theme is applied.
    ThemeData currentGamePlayTheme;

    /// Applies the stored theme without raising the event.
    void LoadGamePlayTheme();
    /// These two ignore a type that no theme has; only the first stores the choice.
    void SetGamePlayTheme(ThemeType type);
    void ShowGamePlayPreview(ThemeType type);
    /// Ends a preview.
    void ResetToCurrentGamePlayTheme();

    /// Null for a type that no theme has.
    const ThemeData* find(ThemeType type) const;

private:
    void applyStored(int fallbackType, std::string_view caller);
    void apply(const ThemeData& theme);
};

}  // namespace pellora
