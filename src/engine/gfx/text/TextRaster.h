// Turns one line of glyphs, with its outline and shadow, into pixels.
#pragma once

#include <vector>

#include "engine/gfx/text/GlyphLibrary.h"

namespace pellora {

struct PlacedGlyph {
    const Glyph* glyph;
    float x;
    Pixel color;
};

struct TextEffects {
    float outlineWidth = 0;
    Pixel outlineColor;
    Vec2 shadowOffset{0, 0};
    Pixel shadowColor;
};

/// Measures are in ems from the left end of the baseline, y up.
struct TextLine {
    /// In node units.
    float emSize = 0;
    TextEffects effects;
    std::vector<PlacedGlyph> glyphs;

    /// Around everything that it draws; empty without glyphs.
    Rect bounds() const;
};

/// `area` is the part to draw, in whole pixels from the left end of the baseline, y up.
Bitmap rasteriseLine(const TextLine& line, float emPixels, const Rect& area);

}  // namespace pellora
