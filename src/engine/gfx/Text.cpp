/*
 * Lays out, measures and draws text, and converts between bytes and caret places. The public
 * fields may change at any time, so each query goes through `shaped` or `fitted`, which pass the
 * current values to the one layout that all of them share. `LinePlaces` then turns the layout's
 * ems into node units for `draw`, `caretRect` and `caretAt`, so the caret agrees with the letters.
 */
#include "engine/gfx/Text.h"

#include "engine/gfx/Painter.h"
#include "engine/gfx/text/ColorTags.h"
#include "engine/gfx/text/TextLayout.h"
#include "engine/gfx/text/TextRaster.h"

namespace pellora {

namespace {
/// In ems: no glyph, outline or shadow reaches further from its pen.
constexpr float glyphReach = 3;

/// Where the fitted lines of a text lie in its node.
class LinePlaces {
public:
    LinePlaces(const Text& text, const TextLayout& layout)
        : layout_(layout),
          box_(text.node().rect()),
          anchor_(anchorPoint(text.alignment)),
          pitch_(TextLayout::lineHeight * text.lineSpacing * layout.emSize()) {
        const float height = blockHeight(layout.lines().size(), text.lineSpacing) * layout.emSize();
        // Top of the block of lines, with y upwards. In a box from 0 to 100, a block 40 high has
        // its top at 40 when anchored to the bottom, at 70 when centred and at 100 at the top.
        const float top = mix(box_.min.y + height, box_.max.y, anchor_.y);
        // Half a plain line down: `lineSpacing` moves the later lines but not the first one within
        // the block.
        firstMiddle_ = top - TextLayout::lineHeight * layout.emSize() / 2;
    }

    float left(std::size_t line) const {
        return mix(box_.min.x, box_.max.x - layout_.lines()[line].width * layout_.emSize(), anchor_.x);
    }
    /// Half way up the capitals.
    float middle(std::size_t line) const { return firstMiddle_ - pitch_ * static_cast<float>(line); }
    float baseline(std::size_t line) const {
        return middle(line) - layout_.capHeight() * layout_.emSize() / 2;
    }

    // Rounds to the closest line and clamps, so points above or below the text give the first or
    // last line. Needs at least one line, or the bounds of the clamp would cross.
    std::size_t nearestLine(float y) const {
        const int last = static_cast<int>(layout_.lines().size()) - 1;
        return pitch_ > 0 ? std::clamp(roundToInt((firstMiddle_ - y) / pitch_), 0, last) : 0;
    }

private:
    // Borrowed from the text. The next fit may change it, while the places below were computed
    // once, so make a new object after each fit.
    const TextLayout& layout_;
    Rect box_;
    Vec2 anchor_;
    float pitch_;
    float firstMiddle_;
};
}  // namespace

Text::Text(std::string text, float size)
    : fontSize(size), text_(std::move(text)), layout_(std::make_unique<TextLayout>()) {}

Text::~Text() = default;

void Text::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    // The layout keeps its results between calls and has to be told that they no longer hold.
    layout_->textChanged();
}

std::string Text::plainText() const {
    if (!colorTags) return text_;
    std::string plain;
    for (const TextSpan& span : splitAtColorTags(text_)) plain += span.text;
    return plain;
}

TextLayout& Text::shaped() const {
    layout_->shape(text_, {font == Font::Default ? defaultFont() : font, wordSpacing, colorTags});
    return *layout_;
}

const TextLayout& Text::fitted() const {
    // Equal limits switch the shrinking off. With a `fontSize` of 48 and a `minScale` of 0.4 the
    // text may go down to 19.2.
    const float minSize = shrinkToFit ? fontSize * minScale : fontSize;
    const bool centred = anchorPoint(alignment).x == 0.5f;
    shaped().fit({node().size(), fontSize, minSize, lineSpacing, wrap, centred});
    return *layout_;
}

Vec2 Text::preferredSize(float width) const {
    // A height of zero sets no limit, and equal font sizes rule out shrinking.
    return shaped().measure({{width, 0}, fontSize, fontSize, lineSpacing, wrap});
}

float Text::fittedFontSize() const {
    return fitted().emSize();
}

int Text::lineCount() const {
    return static_cast<int>(fitted().lines().size());
}

Rect Text::caretRect(std::size_t byteOffset) const {
    const TextLayout& layout = fitted();
    const auto& items = layout.items();
    const auto& lines = layout.lines();
    // The first item at or after the byte. An offset inside a character moves on to the next one,
    // and the end of the text gives the number of items.
    const std::size_t item =
        std::ranges::lower_bound(items, byteOffset, {}, &TextLayout::Item::offset) - items.begin();
    const std::size_t line =
        std::ranges::upper_bound(lines, item, {}, &TextLayout::Line::first) - lines.begin() - 1;

    const LinePlaces places(*this, layout);
    float x = places.left(line);
    for (std::size_t i = lines[line].first; i < item; ++i) x += items[i].advance * layout.emSize();
    return Rect::centred({x, places.middle(line)}, {0, layout.emSize()});
}

std::size_t Text::caretAt(Vec2 point) const {
    const TextLayout& layout = fitted();
    const auto& items = layout.items();
    const LinePlaces places(*this, layout);
    const std::size_t line = places.nearestLine(point.y);

    std::size_t item = layout.lines()[line].first;
    for (float x = places.left(line); item < layout.lines()[line].end; ++item) {
        const float advance = items[item].advance * layout.emSize();
        // The middle of a letter decides: over one that is 10 wide, a point at 4 puts the caret
        // before it and a point at 6 after it.
        if (point.x < x + advance / 2) break;
        x += advance;
    }
    // Past the last letter of a line, `item` is the line's end, which on the last line may have no
    // item.
    return item < items.size() ? items[item].offset : text_.size();
}

void Text::draw(Painter& painter) {
    if (text_.empty() || fontSize <= 0 || color.a <= 0) return;
    const TextLayout& layout = fitted();
    const LinePlaces places(*this, layout);
    const float emSize = layout.emSize();
    const Rect visible = painter.visibleRect();
    const Rect reached{visible.min - glyphReach * emSize, visible.max + glyphReach * emSize};
    // Opaque, because `color.a` goes to the painter separately and would otherwise count twice.
    const Pixel ownColor = Pixel::from(color.withAlpha(1));
    // Shares of the full `fontSize`, not of the fitted one, which is what makes them shrink: an
    // outline of 4 at size 48 is 2 wide once the text has shrunk to 24.
    TextLine drawn{emSize,
                   {clamp01(outlineWidth / fontSize), Pixel::from(outlineColor), shadowOffset / fontSize,
                    Pixel::from(shadowColor)}};

    // y points upwards, so the lower edge of the reach gives the last line and the upper edge the
    // first.
    const std::size_t lastLine = places.nearestLine(reached.min.y);
    for (std::size_t line = places.nearestLine(reached.max.y); line <= lastLine; ++line) {
        const float left = places.left(line);
        drawn.glyphs.clear();
        // In ems from the start of the line, as the glyphs are stored; `pen` is the same place in
        // node units.
        float x = 0;
        for (std::size_t i = layout.lines()[line].first; i < layout.lines()[line].end; ++i) {
            const TextLayout::Item& item = layout.items()[i];
            const float pen = left + x * emSize;
            if (pen > reached.max.x) break;
            // Letters left of the view and blanks are left out, but still advance the pen below.
            if (pen >= reached.min.x && !item.glyph->ink.empty()) {
                drawn.glyphs.push_back({item.glyph, x, item.color.value_or(ownColor)});
            }
            x += item.advance;
        }
        painter.drawTextLine({left, places.baseline(line)}, drawn, color.a);
    }
}

}  // namespace pellora
