#pragma once

#include <string_view>

namespace pellora {

/// The colours of sand. Saved games, starting pictures and palettes store these numbers.
enum class SandColor {
    None = 0,
    Red = 1,
    Green = 2,
    Blue = 3,
    Yellow = 4,
    Pink = 5,
    Cyan = 6,
    Orange = 7,
    Purple = 8,
    /// An empty cell.
    Clear = 1000,
};

inline constexpr int sandColorCount = 8;

/// The tray, the dealer and the saved tray count the colours from 0 (Red).
constexpr SandColor sandColorOfIndex(int index) {
    return static_cast<SandColor>(index + 1);
}

constexpr int indexOfSandColor(SandColor color) {
    return static_cast<int>(color) - 1;
}

/// The member's name; "None" also for a value that names no colour.
constexpr std::string_view nameOf(SandColor color) {
    constexpr std::string_view names[] = {"Red",  "Green", "Blue",   "Yellow",
                                          "Pink", "Cyan",  "Orange", "Purple"};
    if (color >= SandColor::Red && color <= SandColor::Purple) return names[indexOfSandColor(color)];
    return color == SandColor::Clear ? "Clear" : "None";
}

}  // namespace pellora
