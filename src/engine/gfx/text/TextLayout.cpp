/*
 * Shapes a text into items whose advances are in ems, then breaks those items into lines and picks
 * the size at which they fit a box. `shape` has to run before `fit` or `measure`, which both work
 * on its items and find their cached results cleared whenever it does any work. Since widths are
 * in ems, trying another size needs no new shaping: `breakLines` divides the box by the size
 * instead. `largestFittingSize` and `balanceLines` are both bisections that break the lines anew
 * at each step.
 */
#include "engine/gfx/text/TextLayout.h"

#include <limits>

#include "engine/core/Strings.h"
#include "engine/gfx/text/ColorTags.h"

namespace pellora {

namespace {
/// Lets a text fit a box of exactly its preferred size in spite of rounding errors.
constexpr float slack = 1.001f;
// Seven halvings narrow the range to 1/128: between 10 and 138 the result is within 1 of the best
// size.
constexpr int shrinkSteps = 7;
constexpr int balanceSteps = 6;

bool isNewline(const TextLayout::Item& item) {
    return item.glyph->character.back() == '\n';
}

bool isBlank(const TextLayout::Item& item) {
    return item.glyph->character[0] == ' ' || item.glyph->character[0] == '\t';
}

Vec2 extentOf(const std::vector<TextLayout::Line>& lines, float lineSpacing) {
    float width = 0;
    for (const auto& line : lines) width = std::max(width, line.width);
    return {width, blockHeight(lines.size(), lineSpacing)};
}
}  // namespace

// `lineCount` must be at least 1, because the subtraction is unsigned. Three lines at a spacing of
// 1.5 take 1.2 * (1 + 1.5 * 2) = 4.8 ems.
float blockHeight(std::size_t lineCount, float lineSpacing) {
    return TextLayout::lineHeight * (1 + lineSpacing * static_cast<float>(lineCount - 1));
}

// Only `shaping` is compared, not the text, so `textChanged` must be called before a new text is
// shaped.
void TextLayout::shape(std::string_view text, const Shaping& shaping) {
    if (shaping_ == shaping) return;
    GlyphLibrary& library = glyphLibrary();
    fitting_.reset();
    measuring_.reset();
    items_.clear();
    capHeight_ = library.capHeight(shaping.font);

    for (const TextSpan& span : shaping.colorTags ? splitAtColorTags(text) : std::vector<TextSpan>{{text}}) {
        for (const std::string_view character : characters(span.text)) {
            const Glyph& glyph = library.glyph(shaping.font, character);
            // Kerning is known only once the next glyph is, so it is added to the item before. It
            // also works across a change of colour, as the items of all spans follow each other.
            if (!items_.empty()) items_.back().advance += library.kerning(*items_.back().glyph, glyph);
            const float advance = glyph.advance + (character == " " ? shaping.wordSpacing : 0);
            items_.push_back(
                {&glyph, static_cast<std::uint32_t>(character.data() - text.data()), advance, span.color});
        }
    }
    shaping_ = shaping;
}

void TextLayout::fit(const Fitting& fitting) {
    if (fitting_ == fitting) return;
    fitting_ = fitting;
    emSize_ = largestFittingSize(fitting);
    lines_ = breakLines(fitting, emSize_);
    if (fitting.wrap && fitting.balanced && lines_.size() > 1) balanceLines(fitting);
}

/// Narrows the box as far as that takes no further line.
void TextLayout::balanceLines(Fitting fitting) {
    float wide = fitting.box.x;
    // With a box 400 wide the first try is 300, then 250 if that fits or 350 if not. Six steps
    // bring it within about 3 of the narrowest width.
    float narrow = wide / 2;
    for (int step = 0; step < balanceSteps; ++step) {
        fitting.box.x = (narrow + wide) / 2;
        std::vector<Line> lines = breakLines(fitting, emSize_);
        const bool fits = lines.size() == lines_.size() && !splitsAWord(lines);
        (fits ? wide : narrow) = fitting.box.x;
        if (fits) lines_ = std::move(lines);
    }
}

Vec2 TextLayout::measure(const Fitting& fitting) {
    if (measuring_ != fitting) {
        measuring_ = fitting;
        // Nothing is shrunk here, but `box.x` still matters when `wrap` is set. The product turns
        // ems into node units.
        measured_ = extentOf(breakLines(fitting, fitting.maxEmSize), fitting.lineSpacing) * fitting.maxEmSize;
    }
    return measured_;
}

float TextLayout::largestFittingSize(const Fitting& fitting) const {
    const auto fits = [&](float emSize, bool wholeWords) {
        const std::vector<Line> lines = breakLines(fitting, emSize);
        const Vec2 extent = extentOf(lines, fitting.lineSpacing);
        // The air above the first line and below the last may stick out.
        const float height = extent.y - (lineHeight - 1);
        return (fitting.box.x <= 0 || extent.x * emSize <= fitting.box.x * slack) &&
               (fitting.box.y <= 0 || height * emSize <= fitting.box.y * slack) &&
               !(wholeWords && splitsAWord(lines));
    };

    float small = fitting.minEmSize;
    float large = fitting.maxEmSize;
    // From here on `large` is known not to fit with whole words, so `small` only has to be raised
    // towards it. If nothing fits, every try lowers `large` and the minimum is returned, even
    // though the text overflows.
    if (small >= large || fits(large, true)) return large;
    // A word is split only if no size would keep it whole.
    const bool wholeWords = fits(small, true);
    if (fits(large, wholeWords)) return large;
    for (int step = 0; step < shrinkSteps; ++step) {
        const float middle = (small + large) / 2;
        (fits(middle, wholeWords) ? small : large) = middle;
    }
    return small;
}

std::vector<TextLayout::Line> TextLayout::breakLines(const Fitting& fitting, float emSize) const {
    // A minimum size of 0 is tried as well; it counts as unlimited rather than being divided by.
    const bool limited = fitting.wrap && fitting.box.x > 0 && emSize > 0;
    const float maxWidth = limited ? fitting.box.x * slack / emSize : std::numeric_limits<float>::max();
    std::vector<Line> lines{lineFrom(0, maxWidth)};
    while (lines.back().end < items_.size()) {
        const std::size_t end = lines.back().end;
        // Just the one newline or blank at the break is skipped; a second blank starts the next
        // line. A text that ends in a newline gets an empty last line, as `lineFrom` then starts
        // at the end of the items.
        lines.push_back(lineFrom(isNewline(items_[end]) || isBlank(items_[end]) ? end + 1 : end, maxWidth));
    }
    return lines;
}

// Takes items until the next would pass `maxWidth`, then goes back to the last blank. With
// advances of 1 and a limit of 4, "ab cd" overflows at "d" and gives "ab" with a width of 2.
// Without a blank it breaks inside the word, but only after at least one item, or `breakLines`
// would never end.
TextLayout::Line TextLayout::lineFrom(std::size_t first, float maxWidth) const {
    Line line{first, first};
    std::optional<Line> upToLastBlank;
    for (; line.end < items_.size() && !isNewline(items_[line.end]); ++line.end) {
        const Item& item = items_[line.end];
        // Saved before the blank's advance is added, so the width leaves it out. A blank at the
        // very start is no place to break, as the line would be empty.
        if (isBlank(item) && line.end > first) upToLastBlank = line;
        if (line.width + item.advance > maxWidth && line.end > first) return upToLastBlank.value_or(line);
        line.width += item.advance;
    }
    return line;
}

bool TextLayout::splitsAWord(const std::vector<Line>& lines) const {
    // A break at a newline or blank skips one item, so two lines that touch mean that a word was
    // cut.
    const auto runsOn = [](const Line& line, const Line& next) { return line.end == next.first; };
    return std::adjacent_find(lines.begin(), lines.end(), runsOn) != lines.end();
}

}  // namespace pellora
