// Turns a text into glyphs and lines, and fits them into a box.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/gfx/text/GlyphLibrary.h"

namespace pellora {

/// Each step is redone only when what it depends on has changed. Measures are in ems unless they say
/// otherwise.
class TextLayout {
public:
    static constexpr float lineHeight = 1.2f;

    /// What decides the glyphs, apart from the text.
    struct Shaping {
        Font font = Font::Default;
        float wordSpacing = 0;
        bool colorTags = false;
        bool operator==(const Shaping&) const = default;
    };

    /// What decides the lines. Lengths are in node units; a side of zero sets no limit.
    struct Fitting {
        Vec2 box{0, 0};
        float maxEmSize = 0;
        float minEmSize = 0;
        float lineSpacing = 1;
        bool wrap = false;
        /// Wrapped lines are made as even as they can be, which leaves no word alone on the last.
        bool balanced = false;
        bool operator==(const Fitting&) const = default;
    };

    struct Item {
        const Glyph* glyph;
        /// Where the character starts in the text, in bytes.
        std::uint32_t offset;
        /// With the kerning towards the next item.
        float advance;
        std::optional<Pixel> color;
    };

    struct Line {
        /// The items from `first` up to `end`; the newline or blank that ends the line is not among them.
        std::size_t first = 0;
        std::size_t end = 0;
        float width = 0;
    };

    void textChanged() { shaping_.reset(); }
    void shape(std::string_view text, const Shaping& shaping);
    void fit(const Fitting& fitting);
    /// The room that it takes at `maxEmSize`, in node units. It leaves the fitted lines alone.
    Vec2 measure(const Fitting& fitting);

    const std::vector<Item>& items() const { return items_; }
    /// At least one.
    const std::vector<Line>& lines() const { return lines_; }
    /// In node units.
    float emSize() const { return emSize_; }
    float capHeight() const { return capHeight_; }

private:
    std::vector<Line> breakLines(const Fitting& fitting, float emSize) const;
    void balanceLines(Fitting fitting);
    Line lineFrom(std::size_t first, float maxWidth) const;
    bool splitsAWord(const std::vector<Line>& lines) const;
    float largestFittingSize(const Fitting& fitting) const;

    std::optional<Shaping> shaping_;
    std::vector<Item> items_;
    float capHeight_ = 0;

    std::optional<Fitting> fitting_;
    std::vector<Line> lines_;
    float emSize_ = 0;

    std::optional<Fitting> measuring_;
    Vec2 measured_{0, 0};
};

/// From the top of the first line to the bottom of the last, in ems.
float blockHeight(std::size_t lineCount, float lineSpacing);

}  // namespace pellora
