// Colour themes for the whole interface.
#pragma once

#include "foundation/records/dormant/Dormant.h"

namespace pellora::dormant {

/// Each channel from 0 to 255.
struct Color32 {
    // An 8-bit channel wraps on overflow: 256 is stored as 0, so clamp a computed value before
    // assigning it. With alpha at 0 as well, a colour that was not set is fully transparent black,
    // not opaque black.
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    RECORD_FIELDS(r, g, b, a)
};

struct BlockTheme {
    Color32 bgColor;

    RECORD_FIELDS(bgColor)
};

struct ThemeDef {
    Color32 gameBgColor;
    Color32 dialogBgColor;
    Color32 boardColor;
    Color32 boardTileColor;
    Color32 boardTileColor2;
    Color32 dockColor;
    Color32 tileHighlightColor;
    Color32 outlineColor;
    Color32 textColor;
    Color32 titleTextColor;
    Color32 btnTextColor;
    Color32 btn1Color;
    Color32 btn2Color;
    Color32 btn3Color;
    Color32 btn4Color;
    NullableList<BlockTheme> blockThemes;
    // Holds `BlockTheme` entries, that is colours, not integers. Like `blockThemes` it can be
    // null, and nothing ties the lengths of the two lists together.
    NullableList<BlockTheme> blockSpritesIndex;

    RECORD_FIELDS(gameBgColor, dialogBgColor, boardColor, boardTileColor, boardTileColor2, dockColor,
                  tileHighlightColor, outlineColor, textColor, titleTextColor, btnTextColor, btn1Color,
                  btn2Color, btn3Color, btn4Color, blockThemes, blockSpritesIndex)
};

struct Theme {
    int id = 0;
    NullableText name;
    int gameMode = 0;
    // A theme can exist without its colours, so check this before reading through it.
    std::optional<ThemeDef> themeDef;

    RECORD_FIELDS(id, name, gameMode, themeDef)
};

/// A theme as stored, with its `ThemeDef` as JSON text.
struct ThemeJson {
    int id = 0;
    NullableText name;
    int gameMode = 0;
    // Theme has no such member, so the status has to be used before a stored theme is converted,
    // or it is lost.
    int status = 0;
    NullableText themeDef;

    RECORD_FIELDS(id, name, gameMode, status, themeDef)
};

}  // namespace pellora::dormant
