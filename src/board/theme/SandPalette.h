// From sand colours to the colours on screen.
#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "foundation/records/SandColor.h"

namespace pellora {

struct SandColorData {
    SandColor sandColor = SandColor::None;
    Color color;

    bool operator==(const SandColorData&) const = default;
};

using SandPalette = std::vector<SandColorData>;

/// The first entry for that sand; transparent black when there is none, as for `Clear`.
Color paletteColor(const SandPalette& palette, SandColor sand);

/// The shade of a new grain: one in ten gets 0.9, one in ten 0.8, the rest 1.
float drawGrainShade();

}  // namespace pellora
