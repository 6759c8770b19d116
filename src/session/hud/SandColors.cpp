// From sand colours to what is drawn.
#include "foundation/util/ExtensionMethods.h"
#include "session/SandGameUIManager.h"

namespace pellora {

namespace {
/// By colour index.
constexpr std::array<float, sandColorCount> greyLevels{0.5f, 0.6f, 0.4f, 0.7f, 0.8f, 0.65f, 0.3f, 0.45f};

// Compares the squared distance, so small rounding errors pass. A difference of 0.000001 in one
// channel gives 1e-12 and matches, while 0.0001 gives 1e-8 and does not.
bool looksTheSame(Color a, Color b) {
    constexpr float tolerance = 1e-10f;
    const Color d = a - b;
    return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < tolerance;
}
}  // namespace

Color SandGameUIManager::GetBaseColorFromEnum(SandColor color) const {
    return paletteColor(blockColorData, color);
}

// Takes the shade from the caller, so several calls can share one from `GetDarkenFactor`. The
// overload below draws its own.
Color SandGameUIManager::GetVisualColor(SandColor color, float darkenFactor) const {
    return DarkenColor(GetBaseColorFromEnum(color), darkenFactor);
}

Color SandGameUIManager::GetVisualColor(SandColor color) const {
    return GetPixelColor(GetBaseColorFromEnum(color));
}

// Expects a palette colour before darkening. The first matching entry wins, and `Clear` stands for
// no match.
SandColor SandGameUIManager::GetColorEnumFromColor(Color color) const {
    for (const SandColorData& entry : blockColorData) {
        if (looksTheSame(entry.color, color)) return entry.sandColor;
    }
    return SandColor::Clear;
}

float SandGameUIManager::GetDarkenFactor() {
    return drawGrainShade();
}

Color SandGameUIManager::GetPixelColor(Color color) {
    return DarkenColor(color, drawGrainShade());
}

Color SandGameUIManager::GetClosestGreyColor(SandColor color) {
    const int index = indexOfSandColor(color);
    // A colour without a place in `greyLevels` comes out clear, rather than reading outside the
    // table.
    if (index < 0 || index >= sandColorCount) return Color::clear();
    return GetPixelColor(Color::white().shaded(greyLevels[index]));
}

}  // namespace pellora
