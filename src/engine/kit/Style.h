// The look of the whole app: a desert at dusk. Lengths are canvas units.
#pragma once

#include "engine/core/Color.h"

namespace pellora::kit {

namespace colors {
inline constexpr Color skyTop = Color::hex(0x17104A);
inline constexpr Color panel = Color::hex(0x352A8C);
inline constexpr Color panelEdge = Color::hex(0x7B68EE);
/// A row or tile that stands out from a panel or the sky.
inline constexpr Color raised = Color::hex(0x4A3CB5);
inline constexpr Color well = Color::hex(0x120C33);
inline constexpr Color card = well.withAlpha(0.6f);
inline constexpr Color scrim = Color::hex(0x0A0620, 0.78f);

inline constexpr Color text = Color::white();
inline constexpr Color softText = Color::hex(0xCFC8FF);
inline constexpr Color faintText = Color::hex(0x9C90E8);
inline constexpr Color textShadow = Color::hex(0x120C33, 0.4f);

inline constexpr Color gold = Color::hex(0xFFD23F);
inline constexpr Color red = Color::hex(0xF2495C);
inline constexpr Color green = Color::hex(0x3FCF7A);
inline constexpr Color blue = Color::hex(0x3D7BFF);
inline constexpr Color pink = Color::hex(0xFF9ED2);
inline constexpr Color cyan = Color::hex(0x6FEAF0);
inline constexpr Color orange = Color::hex(0xFF8A24);
inline constexpr Color purple = Color::hex(0x9B4DE8);
}  // namespace colors

namespace fontSize {
inline constexpr float huge = 130;
inline constexpr float title = 84;
inline constexpr float heading = 62;
inline constexpr float body = 48;
inline constexpr float small = 38;
inline constexpr float tiny = 30;
}  // namespace fontSize

namespace metrics {
inline constexpr float margin = 40;
inline constexpr float gap = 28;
inline constexpr float panelRadius = 64;
inline constexpr float cardRadius = 40;
inline constexpr float buttonWidth = 620;
inline constexpr float buttonHeight = 150;
inline constexpr float iconButtonSize = 116;
inline constexpr float rowHeight = 130;
/// Fits the narrowest canvas without scaling.
inline constexpr float dialogWidth = 820;
inline constexpr float dialogPadding = 56;
inline constexpr float dialogInnerWidth = dialogWidth - 2 * dialogPadding;
/// A page's content is no wider than this, however wide the canvas.
inline constexpr float pageWidth = 1080;
inline constexpr float headerHeight = 170;
inline constexpr float tabBarHeight = 190;
}  // namespace metrics

/// What a button's colour tells the player.
enum class Tone {
    /// Green: go on.
    Go,
    /// Orange: watch a video.
    Video,
    /// Violet: everything else.
    Plain,
    /// Red: this cannot be undone.
    Danger,
    /// Dark: a choice that is not the current one.
    Quiet,
};

struct ToneColors {
    Color top;
    Color bottom;
    Color lip;
};

constexpr ToneColors colorsOf(Tone tone) {
    switch (tone) {
        case Tone::Go: return {Color::hex(0x6CE06E), Color::hex(0x2FB24C), Color::hex(0x1E7D37)};
        case Tone::Video: return {Color::hex(0xFFC247), Color::hex(0xFF8E1F), Color::hex(0xB85A0A)};
        case Tone::Danger: return {Color::hex(0xFF7380), Color::hex(0xE2374D), Color::hex(0x9C1F33)};
        case Tone::Quiet: return {Color::hex(0x2E2478), Color::hex(0x251C66), Color::hex(0x171047)};
        case Tone::Plain: break;
    }
    return {Color::hex(0x7565EB), Color::hex(0x4E3EC2), Color::hex(0x2A1F78)};
}

}  // namespace pellora::kit
