/*
 * Looks up a sand's colour by a linear scan of the palette and picks a random shade for new
 * grains.
 */
#include "board/theme/SandPalette.h"

#include "engine/core/Random.h"

namespace pellora {

Color paletteColor(const SandPalette& palette, SandColor sand) {
    for (const SandColorData& entry : palette) {
        if (entry.sandColor == sand) return entry.color;
    }
    return Color::clear();
}

float drawGrainShade() {
    switch (rng().range(0, 10)) {
        case 0: return 0.9f;
        case 1: return 0.8f;
        default: return 1;
    }
}

}  // namespace pellora
