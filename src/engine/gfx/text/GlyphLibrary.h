// Finds, measures and keeps the picture of each character, in whichever font has it.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/gfx/Bitmap.h"
#include "engine/gfx/Font.h"

namespace pellora {

class Typeface;

/// One character as a reader sees it. Measures are in ems from the pen's place on the baseline, y up.
struct Glyph {
    std::uint32_t id = 0;
    std::string character;
    Typeface* face = nullptr;
    /// The name of `face`'s file; empty for a blank.
    std::string_view fontFile;
    float advance = 0;
    /// Empty for a blank.
    Rect ink;
    /// How far it is raised to sit in the middle of the capitals; `ink` includes it.
    float lift = 0;
    /// A picture with its own colours, which is fitted into `ink`.
    bool emoji = false;
    /// Drawn without the dot that its font puts inside.
    bool plainZero = false;
};

/// How much of each pixel a glyph covers, row by row from the top.
struct GlyphMask {
    int emPixels = 0;
    Vec2i size{0, 0};
    /// Its top left corner, in pixels from the pen, y down.
    Vec2i corner{0, 0};
    std::vector<std::uint8_t> coverage;
};

/// `font` is never `Font::Default` here. Glyphs last as long as the app; masks and pictures only until the
/// next one is asked for.
class GlyphLibrary {
public:
    GlyphLibrary();
    ~GlyphLibrary();

    const Glyph& glyph(Font font, std::string_view character);
    float kerning(const Glyph& left, const Glyph& right);
    float capHeight(Font font);

    /// Finer than `emPixels`, so that it can be shrunk to any size and any fraction of a pixel.
    const GlyphMask& mask(const Glyph& glyph, float emPixels);
    const Bitmap& emojiPicture(const Glyph& glyph);

private:
    Typeface& face(const std::string& fileName);
    Glyph describe(Font font, std::string character);
    void makeRoomFor(std::size_t bytes);

    std::map<std::string, std::unique_ptr<Typeface>> faces_;
    std::map<Font, std::unordered_map<std::string, Glyph>> glyphs_;
    std::uint32_t glyphCount_ = 0;
    std::unordered_map<std::uint64_t, float> kernings_;
    std::unordered_map<std::uint64_t, GlyphMask> masks_;
    std::unordered_map<std::uint32_t, Bitmap> emojiPictures_;
    std::size_t pictureBytes_ = 0;
};

GlyphLibrary& glyphLibrary();

}  // namespace pellora
